/*
 * Converts the manuscript markers to CP932 once, on first use, and shares them.
 */
#include "text/ManuscriptMarks.h"

#include "base/Encoding.h"

namespace kbs {

const ManuscriptMarks& Marks() {
    static const ManuscriptMarks marks{Sj("《"), Sj("》"), Sj("｜"), Sj("［＃"), Sj("］")};
    return marks;
}

}  // namespace kbs
