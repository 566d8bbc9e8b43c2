#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "services/events/ButtonType.h"

namespace game {

// What the tutorial has a chain scene's character do, for the character's view to play: say a line
// (showing the character) or hide. The view publishes back each tap that dismissed the character.
class OnboardingCharacter final : public engine::Component {
public:
    struct Request {
        enum class Kind { Say, Hide };
        Kind kind = Kind::Say;
        std::string text;
    };

    // The character of the scene below root; null when it has none.
    static OnboardingCharacter* Below(const engine::GameObject& root);

    // Shows the character and has it type the translation of text.
    void Say(const std::string& text) { requests.OnNext(Request{Request::Kind::Say, text}); }
    void Hide() { requests.OnNext(Request{Request::Kind::Hide, {}}); }
    // NotDefined for each tap that dismissed the character.
    engine::rx::Observable<ButtonType> Taps() const { return taps.AsObservable(); }

    // For the view.
    engine::rx::Observable<Request> Requests() const { return requests.AsObservable(); }
    engine::rx::Subject<ButtonType> taps;

private:
    engine::rx::Subject<Request> requests;
};

}  // namespace game
