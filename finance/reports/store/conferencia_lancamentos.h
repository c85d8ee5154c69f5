#pragma once

#include "finance/reports/store/relatorios_receber.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace finance {

// ---- "Conferência de Lançamentos": the fiscal entries before the bookkeeping files ----

enum class TTipoConferenciaLancamentos { tlEntradas, tlSaidas, tlECF };

struct TFiltroConferenciaLancamentos {
    QDate Inicio, Fim;
    TTipoConferenciaLancamentos Tipo = TTipoConferenciaLancamentos::tlEntradas;
    bool Servico = false;  // service values instead of ICMS values (notes only)
};

// One row of the entries or exits procedure; the values stay null when the procedure gives
// null.
struct TLancamentoNota {
    QVariant IdNota, Referencia;
    QString APrazo;
    QVariant Numero;
    QString Serie, TipoDocumento;
    QVariant CFOP;
    QString Especie;
    QVariant Aliquota, ValorContabil, BaseICMS, ValorICMS, Isentas, SubstituicaoTributaria, Outras;
};

// One daily reduction of a fiscal printer.
struct TLancamentoECF {
    QString ECF;
    QVariant Emissao, COOInicial, COOFinal, ContadorReducao, TotalizadorInicial, TotalizadorFinal,
        Descontos, ISS, Cancelamentos, VendaLiquida, Isentas, NaoTributadas, SubstituicaoTributaria,
        Aliquota, BaseICMS, ValorICMS;
};

struct TDadosConferenciaLancamentos : TEmpresaRelatorio {
    QVector<TLancamentoNota> Notas;
    QVector<TLancamentoECF> Cupons;
};

class IConsultaConferenciaLancamentos {
public:
    virtual ~IConsultaConferenciaLancamentos() = default;
    virtual TDadosConferenciaLancamentos Consultar(const TFiltroConferenciaLancamentos& Filtro) = 0;
};

class TConsultaConferenciaLancamentosFireDAC : public IConsultaConferenciaLancamentos {
public:
    explicit TConsultaConferenciaLancamentosFireDAC(const QString& Definicao = {});
    TDadosConferenciaLancamentos Consultar(const TFiltroConferenciaLancamentos& Filtro) override;

private:
    QString FDefinicao;
};

inline const QString kMsgNenhumLancamentoFiscal =
    QString::fromUtf8("Nenhum lançamento encontrado para o período informado.");

// Both dates ("Informe as datas inicial e final."), the start day not after the end day, then
// the query; EErro "Nenhum lançamento encontrado para o período informado." when neither
// notes nor reductions came back.
TDadosConferenciaLancamentos ConsultarConferenciaLancamentos(
    IConsultaConferenciaLancamentos& Consulta, const TFiltroConferenciaLancamentos& Filtro);

}  // namespace finance
