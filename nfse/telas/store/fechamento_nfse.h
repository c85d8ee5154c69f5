#pragma once
// The closing of the NFS-e of a period of emission dates: every authorised note with its
// taker, services, ISS and net value, marked in force or cancelled, and the totals of each.

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QString>
#include <QVector>
#include <memory>

namespace nfse {

using platform::base::Currency;
using platform::base::TDateTime;

namespace mensagens_fechamento_nfse {
inline const QString kInformeDatas = QStringLiteral("Informe as datas inicial e final.");
inline const QString kOrdemDatas =
    QStringLiteral("A data final deve ser igual ou posterior à inicial.");
inline const QString kNenhumaNFSe = QStringLiteral("Nenhuma NFS-e emitida no período informado.");
}  // namespace mensagens_fechamento_nfse

struct TPeriodoFechamentoNFSe {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
};

struct TNotaFechamentoNFSe {
    int Numero = 0;  // the NFS-e number
    int RPS = 0;
    TDateTime Emissao = 0;
    QString Tomador;
    bool Cancelada = false;
    Currency Servicos;
    Currency ISS;
    Currency Liquido;

    bool operator==(const TNotaFechamentoNFSe&) const = default;
};

struct TTotaisFechamentoNFSe {
    int Quantidade = 0;
    Currency Servicos;
    Currency ISS;
    Currency Liquido;

    bool operator==(const TTotaisFechamentoNFSe&) const = default;
};

struct TDadosFechamentoNFSe {
    QString Empresa;
    QVector<TNotaFechamentoNFSe> Notas;
    TTotaisFechamentoNFSe Vigentes;
    TTotaisFechamentoNFSe Canceladas;
};

class IConsultaFechamentoNFSe {
public:
    virtual ~IConsultaFechamentoNFSe() = default;
    virtual TDadosFechamentoNFSe Consultar(const TPeriodoFechamentoNFSe& APeriodo) = 0;
};

// The query on a connection of its own on the definition: the company's name and the notes
// with an NFS-e number emitted from the start's day to the end's day, whole days, in order of
// emission, number and RPS; the lines' sum per note (0.00 without lines); the taker as saved
// with the RPS, the customer's current name when that is blank.
class TConsultaFechamentoNFSeFireDAC : public IConsultaFechamentoNFSe {
public:
    explicit TConsultaFechamentoNFSeFireDAC(const QString& ADefinicao);
    TDadosFechamentoNFSe Consultar(const TPeriodoFechamentoNFSe& APeriodo) override;

private:
    QString FDefinicao;
};

// The period checked (ERecusa with the two texts, before any query), the query,
// ERelatorio "Nenhuma NFS-e emitida no período informado." without notes, and the totals of
// the notes in force and of the cancelled ones.
TDadosFechamentoNFSe ConsultarFechamento(IConsultaFechamentoNFSe& AConsulta,
                                         const TPeriodoFechamentoNFSe& APeriodo);

}  // namespace nfse
