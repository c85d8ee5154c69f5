#pragma once

#include <QString>
#include <vector>

#include "platform/base/currency.h"

// The data of the note mirror (a landscape check of a stored note before it is sent: issuer,
// recipient, lines, taxes and totals) and the guard the mirror tab reads it through.
namespace invoicing {

using platform::base::Currency;

struct TEmpresaEspelhoNFSaida {
    QString Empresa, Documento, Endereco, Numero, Bairro, Cidade, UnidadeFederativa, Telefone;
};

struct TNotaEspelhoNFSaida {
    int Numero = 0, Serie = 0, CodigoCliente = 0;
    QString Cliente, DocumentoCliente, Endereco, NumeroEndereco, Bairro, Cidade, UnidadeFederativa;
    Currency BaseICMS, BaseST, Desconto, Despesa, Frete, ICMS, IPI, Total, ValorProdutos, Seguro,
        ICMSST;
};

struct TItemEspelhoNFSaida {
    int Codigo = 0;
    QString Descricao, NCM, CFOP, Unidade, SituacaoPIS, SituacaoCOFINS;
    double Quantidade = 0, Aliquota = 0;
    Currency ValorUnitario, Desconto, Total, BaseICMS, ICMS, BaseST, ICMSST, Frete, Seguro,
        Despesas, IPI;
};

struct TDadosEspelhoNFSaida {
    TEmpresaEspelhoNFSaida Empresa;
    TNotaEspelhoNFSaida Nota;
    std::vector<TItemEspelhoNFSaida> Itens;
};

// Reads the mirror data of one stored note.
class IConsultaEspelhoNFSaida {
public:
    virtual ~IConsultaEspelhoNFSaida() = default;
    virtual TDadosEspelhoNFSaida Consultar(int numero, int serie) = 0;
};

// The mirror data read on its own connection of the definition ("DtmConn_Firebird" by the
// list): "Nota não localizada para gerar o espelho." when the note is gone; the company row
// empty when missing; the lines in their order, a line whose product row is missing left out.
class TConsultaEspelhoNFSaidaFireDAC : public IConsultaEspelhoNFSaida {
public:
    explicit TConsultaEspelhoNFSaidaFireDAC(const QString& Definicao) : FDefinicao(Definicao) {}
    TDadosEspelhoNFSaida Consultar(int numero, int serie) override;

private:
    QString FDefinicao;
};

// The mirror of the note `numero`/`serie` through `consulta`; without a note (number below 1)
// framework::EArgumentOutOfRangeException "Selecione uma nota para visualizar o espelho.".
TDadosEspelhoNFSaida ConsultarEspelhoNFSaida(IConsultaEspelhoNFSaida& consulta, int numero,
                                             int serie);

}  // namespace invoicing
