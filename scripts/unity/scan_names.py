import re, os, sys, collections
kw={'if','for','while','switch','return','sizeof','operator','namespace','TEST','TEST_F','TEST_P','static_assert','decltype','alignof'}
def names(path):
    out=set(); inanon=0
    for line in open(path, errors='replace'):
        if re.match(r'^namespace\s*\{', line): inanon=1; continue
        if inanon and re.match(r'^\}\s*//\s*namespace\s*$', line): inanon=0; continue
        top_static = re.match(r'^static\s', line)
        if not (inanon or top_static): continue
        if line[:1].isspace() or line.startswith(('}','#','//')): continue
        m = re.match(r'^(?:template\s*<.*>\s*)?(?:struct|class|enum class|enum|union|using)\s+(\w+)', line)
        if m: out.add(m.group(1)); continue
        m = re.match(r'^[^=(;{]*?\b(\w+)\s*(?:=|\{|;|\[|\()', line)
        if m and m.group(1) not in kw: out.add(m.group(1))
    return out
