#pragma once

#include <QString>

#include "transport/ciot/library/conversions/core/conversao_ciot.h"
#include "transport/ciot/library/model/core/ciot_lista.h"

// The building blocks of a CIOT request: the integrator block, telephones, addresses, bank
// data and the persons.

namespace transport::ciot {

// Base of every model class: one owner per object, never copied.
class TObjetoCIOT {
public:
    TObjetoCIOT(const TObjetoCIOT&) = delete;
    TObjetoCIOT& operator=(const TObjetoCIOT&) = delete;

protected:
    TObjetoCIOT() = default;
    ~TObjetoCIOT() = default;
};

// The operation to perform and the integrator's credentials (Token: the e-Frete logon token).
class TIntegradora : public TObjetoCIOT {
public:
    QString Token;
    QString Integrador;
    QString Senha;
    QString Usuario;
    TCIOTIntegradora Integradora = TCIOTIntegradora::iNone;
    TpOperacao Operacao = TpOperacao::opLogin;
};

class TTelefone : public TObjetoCIOT {
public:
    int OperadoraId = 0;
    int DDD = 0;
    int Numero = 0;
};

class TTelefones : public TObjetoCIOT {
    CIOT_GRUPO(TTelefone, Celular)
    CIOT_GRUPO(TTelefone, Fixo)
    CIOT_GRUPO(TTelefone, Fax)
};

class TEndereco : public TObjetoCIOT {
public:
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    int CodigoMunicipio = 0;
    QString xMunicipio;
    QString CEP;  // stored unchanged
    QString xPais;
    QString Uf;
    int PropriedadeTipoId = 0;
    QString ResideDesde;
};

class TCartao : public TObjetoCIOT {
public:
    QString Numero;
    QString NumeroControle;
    QString EmpresaNome;
    QString EmpresaCNPJ;
    QString EmpresaRNTRC;
};

class TInformacoesBancarias : public TObjetoCIOT {
public:
    QString InstituicaoBancaria;
    QString Agencia;
    QString DigitoAgencia;
    QString Conta;
    tpTipoConta TipoConta = tpTipoConta::tcIndefinido;
    CIOT_GRUPO(TCartao, Cartao)
public:
    tpTipoChavePix TipoChavePix = tpTipoChavePix::cpIndefinido;
    QString ChavePix;
};

class TPessoa : public TObjetoCIOT {
public:
    virtual ~TPessoa() = default;

    int CodigoNaIntegradora = 0;
    QString NomeOuRazaoSocial;
    QString CpfOuCnpj;  // stored unchanged
    QString Rg;
    QString RgUf;
    int RgEmissorId = 0;
    TDateTime RgDataEmissao = 0;
    TDateTime DataNascimento = 0;
    CIOT_GRUPO(TEndereco, Endereco)
public:
    QString EMail;
    QString Sexo;
    CIOT_GRUPO(TTelefones, Telefones)
public:
    QString RNTRC;
    int MeioPagamentoId = 0;
    QString ConsumoResponsavelCpf;
    QString ConsumoResponsavelNome;
    CIOT_GRUPO(TInformacoesBancarias, InformacoesBancarias)
public:
    bool ResponsavelPeloPagamento = false;
    int NacionalidadeId = 0;
    int NaturalidadeIbge = 0;
    int Escolaridade = 0;
    int Qualificacao = 0;
    int EstadoCivil = 0;
    QString NomeMae;
    int NumDependentes = 0;
    QString PISPASEP;
};

class TMotorista : public TPessoa {
public:
    QString CNH;
    CIOT_GRUPO(TTelefone, Celular)
};

// The head-office and branch CNPJ of the contracting company.
class TObjectBase : public TObjetoCIOT {
public:
    QString MatrizCNPJ;
    QString FilialCNPJ;
};

// Persons: New only (no Add).
using TPessoaCollection = TListaCIOT<TPessoa, false>;

}  // namespace transport::ciot
