/*
 * Box's constructor moves its value onto the heap; it is instantiated for three types.
 */
#include "scan/spec.h"

namespace tolvex::screener {

template <class T>
Box<T>::Box(T value) : p_(std::make_unique<T>(std::move(value))) {}

template class Box<Expr>;
template class Box<Expr::Indicator>;
template class Box<Condition>;

}  // namespace tolvex::screener
