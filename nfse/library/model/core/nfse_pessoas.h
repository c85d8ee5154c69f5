#pragma once

#include <QString>

#include "nfse/library/model/core/conversao_nfse.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// Parties, addresses and contacts of an NFS-e. Every field starts zeroed (texts empty,
// numbers 0, enumerations at their first member) unless a default is written beside it.

namespace nfse::library {

using platform::base::Currency;
using platform::base::TDateTime;

struct TIdentificacao {
    QString CpfCnpj;  // CPF (11) or CNPJ (14 characters)
    QString InscricaoMunicipal;
    QString InscricaoEstadual;
    QString DocEstrangeiro;
    TTipoPessoa Tipo = TTipoPessoa::tpPFNaoIdentificada;
    QString Nif;  // foreign tax id
    QString CAEPF;
    TNaoNIF cNaoNIF = TNaoNIF::tnnNaoInformado;  // why no NIF is given

    // A second name of CpfCnpj.
    const QString& Cnpj() const { return CpfCnpj; }
    void SetCnpj(const QString& valor) { CpfCnpj = valor; }
};

struct TEndereco {
    TnfseSimNaoOpc EnderecoInformado = TnfseSimNaoOpc::snoSim;
    QString TipoLogradouro;
    QString Endereco;  // street
    QString Numero;
    QString Complemento;
    QString TipoBairro;
    QString Bairro;
    QString CodigoMunicipio;  // IBGE city code
    QString UF;
    QString CEP;
    QString xMunicipio;
    int CodigoPais = 0;  // central-bank country code
    QString xPais;
    QString PontoReferencia;
};

struct TContato {
    QString Telefone;
    QString Email;
    QString DDD;
    QString TipoTelefone;
    QString xSite;
};

struct TDadosPrestador {
    TIdentificacao IdentificacaoPrestador;
    QString RazaoSocial;
    QString NomeFantasia;
    TEndereco Endereco;
    TContato Contato;
    int cUF = 0;  // IBGE state code
    QString crc;  // accountant registration and its state
    QString crc_estado;
    Currency ValorReceitaBruta;
    QString Anexo;  // Simples Nacional annex
    TDateTime DataInicioAtividade = 0;
};

struct TDadosTomador {
    TIdentificacao IdentificacaoTomador;
    QString RazaoSocial;
    QString NomeFantasia;
    TEndereco Endereco;
    TContato Contato;
    TnfseSimNao AtualizaTomador = TnfseSimNao::snSim;
    TnfseSimNao TomadorExterior = TnfseSimNao::snNao;
    TnfseSimNao TomadorSubstitutoTributario = TnfseSimNao::snSim;
    TnfseSimNao aoConsumidor = TnfseSimNao::snNao;
};

struct TDadosIntermediario {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    TnfseSituacaoTributaria IssRetido = TnfseSituacaoTributaria::stRetencao;
    TEndereco Endereco;
    TContato Contato;
    QString CodigoMunicipio;
};

struct TDadosPessoa {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    QString NomeFantasia;
    TEndereco Endereco;
    TContato Contato;
};

struct TInfoPessoa {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    TEndereco Endereco;
    TContato Contato;
};

}  // namespace nfse::library
