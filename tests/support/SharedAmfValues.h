#pragma once
// Hand-made AMF3 replies in which one value hangs in two spots through the object reference table. The
// codec tests walk the decoded trees; the amfdump tests print them.

namespace lvtest {

struct SharedAmfValue {
    const char* name;
    const char* hex;
    // What amfdump prints: every spot under its own name, the value in full at each.
    const char* json;
    // The two spots of the one value, walked from the root: member names, or #n for the n-th dense
    // element of an array.
    const char* first;
    const char* second;
};

// R = {"id": 7}, read inline as object-table entry 1 or 2, then named again by reference.
inline constexpr SharedAmfValue kSharedAmfValues[] = {
    {"a member, then a dense element",
     "0A 0B 01"                           // { (entry 0)
     " 0D 6C 65 61 64 65 72"              //   leader:
     "   0A 0B 01 05 69 64 04 07 01"      //     R (entry 1)
     " 0B 70 61 72 74 79 09 03 01"        //   party: [ (entry 2)
     "   0A 02"                           //     reference to entry 1 ]
     " 01",                               // }
     R"({"leader":{"id":7},"party":[{"id":7}]})", "leader", "party/#0"},
    {"a dense element, then a member",
     "0A 0B 01"                           // {
     " 0B 70 61 72 74 79 09 03 01"        //   party: [ (entry 1)
     "   0A 0B 01 05 69 64 04 07 01"      //     R (entry 2) ]
     " 0D 6C 65 61 64 65 72 0A 04"        //   leader: reference to entry 2
     " 01",                               // }
     R"({"party":[{"id":7}],"leader":{"id":7}})", "party/#0", "leader"},
    {"members of two other objects",
     "0A 0B 01"                           // {
     " 03 61 0A 0B 01"                    //   a: { (entry 1)
     "   03 78 0A 0B 01 05 69 64 04 07 01"  //   x: R (entry 2)
     "   01"                              //   }
     " 03 62 0A 0B 01"                    //   b: { (entry 3)
     "   03 79 0A 04"                     //     y: reference to entry 2
     "   01"                              //   }
     " 01",                               // }
     R"({"a":{"x":{"id":7}},"b":{"y":{"id":7}}})", "a/x", "b/y"},
    {"two members of one object",
     "0A 0B 01"                           // {
     " 03 78 0A 0B 01 05 69 64 04 07 01"  //   x: R (entry 1)
     " 03 79 0A 02"                       //   y: reference to entry 1
     " 01",                               // }
     R"({"x":{"id":7},"y":{"id":7}})", "x", "y"},
    {"an array under two members",
     "0A 0B 01"                           // {
     " 03 78 09 05 01 04 01 04 02"        //   x: [1, 2] (entry 1)
     " 03 79 09 02"                       //   y: reference to entry 1
     " 01",                               // }
     R"({"x":[1,2],"y":[1,2]})", "x", "y"},
    {"a value holding itself, named again",
     "0A 0B 01"                           // {
     " 03 78 0A 0B 01 05 69 64 04 07"     //   x: { id: 7, (entry 1)
     "   05 6D 65 0A 02"                  //        me: reference to entry 1, still being read
     "   01"                              //      }
     " 03 79 0A 02"                       //   y: reference to entry 1
     " 01",                               // }
     R"({"x":{"id":7,"me":{"$ref":1}},"y":{"id":7,"me":{"$ref":1}}})", "x", "y"},
};

}  // namespace lvtest
