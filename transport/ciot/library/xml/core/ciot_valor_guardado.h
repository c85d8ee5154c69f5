#pragma once

// A variable's value kept when the guard is made and given back when the guard goes out of
// scope, whatever ends the scope.

namespace transport::ciot {

template <class T>
class TValorGuardado {
public:
    explicit TValorGuardado(T& variavel) : variavel_(variavel), salvo_(variavel) {}
    ~TValorGuardado() { variavel_ = salvo_; }
    TValorGuardado(const TValorGuardado&) = delete;
    TValorGuardado& operator=(const TValorGuardado&) = delete;

private:
    T& variavel_;
    T salvo_;
};

}  // namespace transport::ciot
