#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

// The point-of-sale coupons a note may carry: the coupon search of the note editor, its
// customers and the items of one coupon.
namespace invoicing {

enum class TOrdemCupomFiscal { ocEmissao, ocCOO };

struct TFiltroCupomFiscal {
    QString TextoRapido;
    QDateTime Inicio, Fim;
    int Cliente = 0;
    int COOInicial = 0, COOFinal = 0;
    TOrdemCupomFiscal Ordem = TOrdemCupomFiscal::ocEmissao;
};

struct TCupomReferencia {
    qint64 ID = 0;
    int ECF = 0, COO = 0;
};

struct TCupomFiscalConsulta {
    int NumeroDocumento = 0;
    TCupomReferencia Referencia;
    QDateTime Emissao;
    QString RazaoSocial;
    platform::base::Currency ValorProdutos;
};

struct TClienteCupomFiscal {
    int ID = 0;
    QString RazaoSocial, Endereco, Numero;
};

class IConsultaCupomFiscal {
public:
    virtual ~IConsultaCupomFiscal() = default;
    virtual std::vector<TCupomFiscalConsulta> Buscar(const TFiltroCupomFiscal& filtro) = 0;
    virtual std::vector<TClienteCupomFiscal> ListarClientes() = 0;
};

// The uncancelled coupons of the period (whole days), narrowed by the quick text (document,
// COO or customer number, or part of the customer's name), the customer and the COO range.
class TConsultaCupomFiscalFireDAC : public IConsultaCupomFiscal {
public:
    explicit TConsultaCupomFiscalFireDAC(const QString& definicaoConexao);
    std::vector<TCupomFiscalConsulta> Buscar(const TFiltroCupomFiscal& filtro) override;
    std::vector<TClienteCupomFiscal> ListarClientes() override;

private:
    QString FDefinicaoConexao;
};

// The uncancelled items of one coupon with the product's classification and the coupon's
// totals (opened, on a connection of its own).
framework::TConsultaComConexao AbrirItensCupom(
    qint64 cupom, const QString& definicao = framework::kDefinicaoConexao);

}  // namespace invoicing
