#ifndef VAULTANE_STAGENESTING_H
#define VAULTANE_STAGENESTING_H

// How deep the elements of a stage file nest, measured before the file is
// parsed. TinyXML parses (and later frees) nested elements by recursion, so
// a file of a hundred thousand nested elements overflows the stack; such a
// file is refused from its bytes alone, in one pass.
//
//   if (NestsDeeperThan(bytes, MaxStageFileDepth)) ... refuse the file
//
// The scan reads the bytes as TinyXML does: comments, CDATA sections,
// declarations and other markup TinyXML does not nest are skipped, and a
// '<' or '>' inside a quoted attribute value is not a tag. Where TinyXML
// would stop at an error the scan may count more levels than there are,
// never fewer.

#include <string>

namespace Vaultane
{

/// The deepest element nesting a stage file may have.
extern const unsigned int MaxStageFileDepth;

/// True when some element in `bytes` lies more than `levels` elements deep
/// (a top-level element is one level deep).
bool NestsDeeperThan(const std::string& bytes, unsigned int levels);

}

#endif
