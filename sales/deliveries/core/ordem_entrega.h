#pragma once
// Delivery orders: the rules of their save, of finishing and cancelling, and the delivery
// list's records and guarded query.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

namespace sales {

namespace mensagens_ordem_entrega {
inline const QString kNaoLocalizada = QString::fromUtf8("A ordem selecionada não foi localizada.");
inline const QString kEntregaAntesEmissao = QString::fromUtf8(
    ", a Data da Entrega não pode ser feita antes da data da emissão da Ordem, favor "
    "verificar!");
inline const QString kGravacaoIndeterminada =
    QString::fromUtf8("Não foi possível confirmar a gravação. Confira a ordem antes de repetir.");
inline const QString kErroConfirmar = QStringLiteral("Erro ao confirmar os dados;");
inline const QString kProcessoCancelado = QStringLiteral("Processo cancelado!");
inline const QString kNaoAberta = QString::fromUtf8("A ordem de entrega não está aberta.");
inline const QString kPrecisaEstarAberta =
    QStringLiteral("A Ordem de Entrega precisa estar aberta.");
inline const QString kPedidoEntregue =
    QString::fromUtf8("Pedido está marcado como \"Entregue\", favor verificar!");
inline const QString kPedidoNaoEntregue =
    QString::fromUtf8("O Pedido nesta Ordem marcado como \"Não Entregue\", favor verificar!");
inline const QString kCondicionalEntregue =
    QString::fromUtf8("Condicional está marcado como \"Entregue\", favor verificar!");
inline const QString kCondicionalNaoEntregue = QString::fromUtf8(
    "Existe Condicional nesta Ordem marcado como \"Não Entregue\", favor verificar!");
inline const QString kMotivoCancelamento =
    QString::fromUtf8("Motivo do cancelamento deve ter no mínimo 15 caracteres, favor verificar!");
inline const QString kObservacaoEntrega =
    QString::fromUtf8("Observações da Entrega deve ter no mínimo 15 caracteres, favor preencher!");
inline const QString kOrdemAlterada =
    QString::fromUtf8("A ordem de entrega foi alterada. Atualize a lista e confira a situação.");
inline const QString kConfiraSituacao =
    QString::fromUtf8("Confira a situação da Ordem de Entrega antes de repetir a operação.");
inline const QString kOrdemNaoLocalizadaImpressao =
    QString::fromUtf8("A Ordem de Entrega não foi localizada.");
inline const QString kInformeDatas = QStringLiteral("Informe as datas inicial e final.");
inline const QString kDataFinal =
    QString::fromUtf8("A data final deve ser igual ou posterior à inicial.");
inline const QString kNenhumaEntrega =
    QStringLiteral("Nenhuma entrega encontrada para os filtros informados.");
}  // namespace mensagens_ordem_entrega

// The least number of characters of a trimmed delivery or cancellation observation.
inline constexpr int kMinimoObservacaoOrdem = 15;

// Whether a delivery order holds sales orders or consignments.
enum class TOrigemEntrega { oePedido, oeCondicional };

// The save state of an edit tab: the outcome of a save is unknown (saving stays disabled),
// a save is running.
struct TControleGravacaoOrdem {
    bool FIndeterminada = false;
    bool FEmAndamento = false;
};

// A save step: 0 stored, 1 refused (nothing stored), 2 outcome unknown.
using TGravarOrdem = std::function<int()>;

// Runs Gravar unless the outcome of an earlier save is unknown or a save is running (false
// at once); marks the outcome unknown for 2; true only for 0.
bool ExecutarGravacaoOrdem(TControleGravacaoOrdem& Controle, const TGravarOrdem& Gravar);

// Acao of a situation change: 0 cancel, 1 finish.
inline constexpr int kAcaoCancelarOrdem = 0;
inline constexpr int kAcaoFinalizarOrdem = 1;

// The checks of finishing or cancelling a delivery order of sales orders: it must be open
// ("A"); cancelling refuses a delivered document and a trimmed reason under 15 characters,
// finishing a document not delivered and a trimmed observation under 15. Raises
// platform::base::EErro with the text.
void ValidarAlteracaoSituacaoOrdem(int Acao, const QString& Situacao, const QString& Observacao,
                                   bool TemImpedimentos);

// What the sales-order list does after the real change: for 2 the indeterminate action; then
// the refresh; a failed refresh calls FalhaAtualizar (whether the change was made, the error's
// text) and stops; otherwise Sucesso for 0.
void ConcluirAlteracaoSituacaoOrdem(
    int Resultado, const std::function<void()>& Indeterminado,
    const std::function<void()>& Atualizar, const std::function<void()>& Sucesso,
    const std::function<void(bool, const QString&)>& FalhaAtualizar);

// The delivery order of a document that is open or finished (none: Codigo 0), as the lists
// read it for their delivery-order menu.
struct TOrdemEntregaDocumento {
    qint64 Codigo = 0;
    QString Status;
    QString ObservacaoEntrega;
    QString ObservacaoCancelamento;
    bool Existe() const { return Codigo > 0; }
};

// The delivery-order commands of a list: "Inserir" without a delivery order (and with rows),
// "Alterar", "Confirmar Entrega" and "Cancelar Entrega" for an open one, "Imprimir" for any.
struct TEstadoMenuOrdemEntrega {
    bool Inserir = false;
    bool Alterar = false;
    bool Confirmar = false;
    bool Cancelar = false;
    bool Imprimir = false;
};
TEstadoMenuOrdemEntrega EstadoMenuOrdemEntrega(bool ListaComLinhas,
                                               const TOrdemEntregaDocumento& Ordem);

// The delivery list.
struct TFiltroRelacaoEntregas {
    TOrigemEntrega Origem = TOrigemEntrega::oePedido;
    QDate Inicio;
    QDate Fim;
    int Cliente = -1;  // negative: every customer
};

struct TItemRelacaoEntregas {
    qint64 Ordem = 0;
    int Documento = 0;
    QDateTime DataEntrega;
    QString Situacao;
    QString Cliente;
    QString Observacao;
    QString ObservacaoCancelamento;
};

class IConsultaRelacaoEntregas {
public:
    virtual ~IConsultaRelacaoEntregas() = default;
    virtual void Consultar(const TFiltroRelacaoEntregas& Filtro,
                           QVector<TItemRelacaoEntregas>& Itens) = 0;
};

// Both dates given, the end not before the start ("argument" errors, EErro), then the query;
// no rows: EErro "Nenhuma entrega encontrada para os filtros informados.".
void ConsultarRelacaoEntregas(IConsultaRelacaoEntregas& Consulta,
                              const TFiltroRelacaoEntregas& Filtro,
                              QVector<TItemRelacaoEntregas>& Itens);

// "999.999.999-99" for 11 characters, "99.999.999/9999-99" for 14, else as stored; and its
// label "CPF :" or "CNPJ :".
QString RotuloDocumentoOrdem(const QString& Documento);
QString MascararDocumentoOrdem(const QString& Documento);

}  // namespace sales
