namespace game {
// Anchors the game library while it has no other sources.
int GameLibraryVersion() { return 1; }
}  // namespace game
