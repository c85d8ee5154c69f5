#pragma once
// The rules of the NFS-e list tab apart from its window: which command is enabled for the
// selected row, the checks of the search and filter values, the selection re-check after a
// fresh read, the texts of a send that failed, and the program-wide flag of a fiscal action.

#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>

namespace nfse {

namespace textos_lista_nfse {
inline const QString kTitulo = QStringLiteral("NFS-e");
inline const QString kNumeroInvalido = QString::fromUtf8("Informe um número válido para a NFS-e.");
inline const QString kPeriodoInvalido = QString::fromUtf8("Informe um período de cadastro válido.");
inline const QString kSelecioneRPS = QStringLiteral("Selecione um RPS para continuar.");
inline const QString kSaiuDaConsulta =
    QString::fromUtf8("O RPS selecionado saiu da consulta. Confira a lista antes de continuar.");
inline const QString kSituacaoMudou =
    QString::fromUtf8("A situação da NFS-e mudou. Confira o registro antes de continuar.");
inline const QString kJaCancelada = QString::fromUtf8("A NFS-e selecionada já está cancelada.");
inline const QString kOperacaoEmAndamento =
    QString::fromUtf8("Conclua a edição ou aguarde a operação fiscal em andamento.");
inline const QString kAguardeTermino =
    QString::fromUtf8("Aguarde o término da operação fiscal nesta aba.");
inline const QString kGravadoAtualize = QStringLiteral("RPS gravado. Atualize a lista. ");
}  // namespace textos_lista_nfse

enum class TComandoNFSe {
    Novo,
    Editar,
    Excluir,
    Enviar,
    Recuperar,
    Cancelar,
    Visualizar,
    SalvarXML,
    EnviarEmail,
    Fechamento,
    VerificarStatus,
    Clonar,
};

// What the commands depend on. Livre: no fiscal action of the tab running and no edit tab
// open; Selecionado: the list has a current row with an RPS code above 0.
struct TEstadoListaNFSe {
    bool Livre = true;
    bool Selecionado = false;
    bool Emitida = false;    // ID_NFSE not null
    bool Cancelada = false;  // DTHR_CANCELAMENTO not null
    bool TemXML = false;     // TEM_XML not 0
    bool DireitoIncluir = false;
    bool DireitoEditar = false;
    bool DireitoExcluir = false;
    bool AlteracaoIndeterminada = false;  // a clone or delete ended without a confirmed outcome
};

// Whether the command may run in that state, the user's right included: the window uses it for
// the buttons and again where each command runs.
bool ComandoNFSeHabilitado(TComandoNFSe AComando, const TEstadoListaNFSe& AEstado);

// The search box's text as an NFS-e number: empty is none (0); anything but a whole number
// above 0 is refused with the number text.
struct TFiltroListaNFSe {
    int Numero = 0;
    int Cliente = 0;
    QDate Inicio;
    QDate Fim;
};
// The checked filter, or the warning to show (titled "NFS-e") when it is refused.
struct TConferenciaFiltroNFSe {
    std::optional<TFiltroListaNFSe> Filtro;
    QString Aviso;
};
TConferenciaFiltroNFSe ConferirFiltrosNFSe(const QString& ATextoBusca, int ACliente,
                                           const QDate& AInicio, const QDate& AFim);

// The selected row as it is after the list was read again: std::nullopt when the RPS is no
// longer in the list.
struct TLinhaConferidaNFSe {
    bool Emitida = false;
    bool Cancelada = false;
};
// Raises platform::base::ERecusa with the first refusal: no RPS, left the list, another emission
// state than AEmitida, already cancelled.
void ConferirSelecaoNFSe(int ACodigo, bool AEmitida,
                         const std::optional<TLinhaConferidaNFSe>& ALinhaAtual);

// The text of a send that raised after the service was reached: recorded, not authorised, or
// authorised but not recorded.
QString MensagemFalhaEnvioNFSe(bool AAutorizada, bool AGravada, const QString& AErro);

// The warning of an authorised NFS-e whose IBS/CBS data differ from those stored.
QString MensagemConferenciaRTC(const QString& ADivergencias);

// The program-wide flag: a fiscal NFS-e operation is running in some list tab (main thread).
bool OperacaoFiscalNFSeEmCurso();

// Holds the flag for one action and clears it when it ends, also when the action raises.
// Refuses (raises std::logic_error) when another action already holds it.
class TReservaOperacaoFiscalNFSe {
public:
    TReservaOperacaoFiscalNFSe();
    ~TReservaOperacaoFiscalNFSe();
    TReservaOperacaoFiscalNFSe(const TReservaOperacaoFiscalNFSe&) = delete;
    TReservaOperacaoFiscalNFSe& operator=(const TReservaOperacaoFiscalNFSe&) = delete;
};

}  // namespace nfse
