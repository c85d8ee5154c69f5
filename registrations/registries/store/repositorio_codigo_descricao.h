#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"

namespace registrations {

// A register's repository whose record carries the common fields as Codigo and Descricao: the
// two go to and come from the fields every register shares; a record with more common fields
// adds them over these.
template <class T>
class TRepositorioCodigoDescricao : public framework::TRepositorioGravacaoFireDAC<T> {
public:
    using framework::TRepositorioGravacaoFireDAC<T>::TRepositorioGravacaoFireDAC;

    framework::TCamposCadastro CamposDe(const T& Dados) const override {
        framework::TCamposCadastro c;
        c.Codigo = Dados.Codigo;
        c.Descricao = Dados.Descricao;
        return c;
    }
    void RegistroDe(T& Dados, const framework::TCamposCadastro& Campos) const override {
        Dados.Codigo = Campos.Codigo;
        Dados.Descricao = Campos.Descricao;
    }
};

// The same for a record that also carries the common value (Valor).
template <class T>
class TRepositorioCodigoDescricaoValor : public TRepositorioCodigoDescricao<T> {
public:
    using TRepositorioCodigoDescricao<T>::TRepositorioCodigoDescricao;

    framework::TCamposCadastro CamposDe(const T& Dados) const override {
        framework::TCamposCadastro c = TRepositorioCodigoDescricao<T>::CamposDe(Dados);
        c.Valor = Dados.Valor;
        return c;
    }
    void RegistroDe(T& Dados, const framework::TCamposCadastro& Campos) const override {
        TRepositorioCodigoDescricao<T>::RegistroDe(Dados, Campos);
        Dados.Valor = Campos.Valor;
    }
};

}  // namespace registrations
