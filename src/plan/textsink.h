#pragma once

class QString;

namespace plan {

// Where the report goes: the window's view, or a string in the tests.
class TextSink
{
public:
    virtual ~TextSink() = default;
    virtual void write(const QString &piece) = 0;
};

} // namespace plan
