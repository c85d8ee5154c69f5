#pragma once

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace transport {

// Reusing a confirmed CIOT operation in the manifest being edited: what the manifest lacks is
// taken from the operation, what it has is compared, and each difference is listed instead of
// being overwritten.

struct TDadosViagemCIOTNoMDFe {
    QString Placa;
    QString NCM;
    QString CEPOrigem;
    QString CEPDestino;
    platform::base::TDateTime Inicio = 0;
    platform::base::TDateTime Fim = 0;
    platform::base::Currency Peso;
    int UnidadePeso = 0;  // the manifest's weight unit: 1 kg, 2 ton
    bool operator==(const TDadosViagemCIOTNoMDFe&) const = default;
};

struct TLocalViagemMDFe {
    int Municipio = 0;  // IBGE code, 0 = none
    QString UF;
    bool operator==(const TLocalViagemMDFe&) const = default;
};

// The manifest as it stands.
struct TDadosReaproveitamentoMDFe {
    TDadosViagemCIOTNoMDFe Viagem;
    QString UFInicial;
    QString UFFinal;
    QList<int> Carregamentos;
    QList<int> Descarregamentos;
    QStringList CPFsMotoristas;
    QString DocumentoContratante;
    bool TemContratante = false;
    int LimiteNomeMotorista = 100;
};

// The plan: the trip after the merge, the places, drivers and contractor to append and the
// differences.
struct TReaproveitamentoCIOTMDFe {
    TDadosViagemCIOTNoMDFe Viagem;
    TLocalViagemMDFe Carregamento;
    TLocalViagemMDFe Descarregamento;
    QList<TMotoristaCIOT> Motoristas;
    QString DocumentoContratante;
    QStringList Divergencias;
};

// The manifest being edited, as the reuse sees it (the edit session implements it).
class IEdicaoReaproveitamentoCIOTMDFe {
public:
    virtual ~IEdicaoReaproveitamentoCIOTMDFe() = default;
    virtual TDadosReaproveitamentoMDFe LerDadosParaReaproveitamento() = 0;
    virtual QString BuscarUFDoMunicipio(int Municipio) = 0;
    virtual void AplicarReaproveitamentoCIOT(const TVinculoCIOT& Vinculo,
                                             const TDadosReaproveitamentoMDFe& Atual,
                                             const TReaproveitamentoCIOTMDFe& Plano) = 0;
};

using TLeitorOperacaoCIOT = std::function<TRascunhoCIOT(std::int64_t Operacao)>;

// Reads the linked operation (ERecusa "A operação selecionada deixou de estar
// confirmada." unless confirmed), plans and applies; answers the differences.
QStringList ReaproveitarCIOTNoMDFe(IEdicaoReaproveitamentoCIOTMDFe& Edicao,
                                   const TLeitorOperacaoCIOT& LerOperacao,
                                   const TVinculoCIOT& Vinculo);

// The plan of the operation over the manifest; ERecusa "A placa de tração diverge
// do CIOT. Confira o veículo antes de vincular." when both have plates and they differ.
TReaproveitamentoCIOTMDFe PlanejarReaproveitamentoCIOT(const TDadosReaproveitamentoMDFe& Atual,
                                                       const TRascunhoCIOT& Operacao,
                                                       const QString& UFOrigem,
                                                       const QString& UFDestino);

// The steps of the plan.
void MesclarCampoViagemCIOT(QString& ValorManifesto, const QString& ValorOperacao,
                            const QString& Rotulo, QStringList& Divergencias);
void MesclarViagemCIOT(TDadosViagemCIOTNoMDFe& Manifesto, const TDadosViagemCIOTNoMDFe& Operacao,
                       QStringList& Divergencias);
TLocalViagemMDFe LocalViagemCIOT(const QList<int>& Locais, int MunicipioOperacao,
                                 const QString& UFManifesto, const QString& Palavra,
                                 const QString& UFOperacao, QStringList& Divergencias);
QList<TMotoristaCIOT> MotoristasCIOT(const TDadosReaproveitamentoMDFe& Atual,
                                     const QList<TMotoristaCIOT>& Motoristas,
                                     QStringList& Divergencias);
bool ContratanteLotacaoCIOT(const QString& Modalidade, const QString& Documento);

}  // namespace transport
