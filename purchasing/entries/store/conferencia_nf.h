#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace purchasing {

// ---- "Conferência de Notas Fiscais": the notes of a period per note and CFOP ----

struct TFiltroConferenciaNF {
    QDate Inicio, Fim;
    QString TipoLancamento = QStringLiteral("A");  // "E" entries, "S" exits, "A" both
    int DocumentoInicial = 0;                      // below 1: no document range
    int DocumentoFinal = 0;
};

// One row of SP_NF_CONFERENCIA; the amounts stay null where the procedure gives null.
struct TItemConferenciaNF {
    QString TipoDocumento;
    QVariant DataEntrada;
    int Numero = 0;
    int CFOP = 0;
    QString RazaoSocial;
    QVariant Total, BaseICMS, ICMS, BaseICMSST, ICMSST, Isentas, Outras, BaseReduzida;
};

struct TDadosConferenciaNF {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemConferenciaNF> Itens;
};

class IConsultaConferenciaNF {
public:
    virtual ~IConsultaConferenciaNF() = default;
    virtual TDadosConferenciaNF Consultar(const TFiltroConferenciaNF& Filtro) = 0;
};

// Reads the company and the procedure's rows on a connection of its own per call, ordered by
// date, number and CFOP; the document range filters the note key IDNF.
class TConsultaConferenciaNFFireDAC : public IConsultaConferenciaNF {
public:
    explicit TConsultaConferenciaNFFireDAC(const QString& Definicao = {});
    TDadosConferenciaNF Consultar(const TFiltroConferenciaNF& Filtro) override;

private:
    QString FDefinicao;
};

inline const QString kMsgNenhumaNotaConferencia =
    QString::fromUtf8("Nenhuma nota fiscal encontrada para os filtros informados.");

// Checks, in this order, both dates, the start day not after the end day and the document
// range (framework::EArgumentException), then queries; EInvalidOpException "Nenhuma nota
// fiscal encontrada para os filtros informados." without rows.
TDadosConferenciaNF ConsultarConferenciaNF(IConsultaConferenciaNF& Consulta,
                                           const TFiltroConferenciaNF& Filtro);

}  // namespace purchasing
