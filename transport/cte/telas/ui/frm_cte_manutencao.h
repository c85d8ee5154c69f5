#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "transport/cte/telas/core/regras_lista_cte.h"
#include "transport/cte/telas/ui/telas_eventos_cte.h"
#include "transport/shared/telas/ui/servicos_janela_transporte.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class TGradeDados;
}

namespace framework {
class TRegistroComandos;
}

namespace transport {

class TfrmCTeCadastro;

// What the CT-e list asks of the program; tests replace them.
struct TServicosListaCTe {
    // The emission module of the list and of the tabs it opens (a plain one by default).
    TCriarModuloCTe CriarModulo;
    // The open-file dialog of "Carregar XML de Arquivo": the file, empty when cancelled.
    std::function<QString()> AbrirArquivoXML;
    // The supervisor's confirmation before an imported file is recorded.
    std::function<bool()> ConfirmarSupervisor;
    // The clock of the cancellation deadline.
    std::function<QDateTime()> Agora;
    // The report "Relatórios diversos" (by default the tab "Relação de CT-e").
    std::function<void(QWidget* Dono, const QString& Menu)> Relatorio;
    // The folder dialog of the PDF and XML files: the folder, empty when cancelled.
    std::function<QString(const QString& Titulo, const QString& Inicial)> EscolherPasta;
    // The save dialog of an event's XML: the file, empty when cancelled.
    std::function<QString(const QString& Inicial)> SalvarArquivoXML;
    // The DACTE's paper dialog (exec by default): its result.
    std::function<int(TfrmCTeTipoImpressaoDACTe&)> EscolherFormato;
    // The print dialog of an event: copies and printer; false when cancelled.
    std::function<bool(int& Copias, QString& Impressora)> DialogoImpressao;
};

// "CT-e e CT-e OS": the CT-e of a period (the last 30 days at first) or of a number in every
// series, coloured by situation, with the events of the current one; new, edit, clone and
// delete through the CT-e editor, the send, the service status and the situation query
// through the emission module, the import of an authorised file, and the cancellation,
// correction-letter and e-mail tabs. Each right is checked again where its command runs.
class TfrmCTeManutencao : public framework::TfrmBasicaManutencao,
                          public TServicosDaJanela<TServicosListaCTe> {
    Q_OBJECT
public:
    explicit TfrmCTeManutencao(QWidget* parent = nullptr);
    ~TfrmCTeManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // What the list asks of the program; tests replace them.
    using TServicos = TServicosListaCTe;

    // The list, the events page and the commands.
    QTabWidget* pgCTe = nullptr;
    QLineEdit* edEventoNumero = nullptr;
    QLineEdit* edEventoSerie = nullptr;
    QLineEdit* edEventoChave = nullptr;
    platform::ui::TGradeDados* gridEventos = nullptr;
    QPlainTextEdit* memEventoObservacao = nullptr;
    QPushButton* btnEventoSalvar = nullptr;
    QPushButton* btnEventoImprimir = nullptr;
    QPushButton* btnEventoEnviarEmail = nullptr;
    QPushButton* btnEventoSalvarPDF = nullptr;
    QPushButton* btnEventoVisualizar = nullptr;
    platform::db::MemoryTable qryEventos;
    QMenu* men_Relatorios = nullptr;

    QAction* cad_Clonar = nullptr;
    QAction* btnEnviarCTe = nullptr;
    QAction* btnCancelarCTe = nullptr;
    QAction* btnCartaCorrecao = nullptr;
    QAction* btnVisualizarCTe = nullptr;
    QAction* btnImprimirCTe = nullptr;
    QAction* btnGerarPDF = nullptr;
    QAction* btnGerarXML = nullptr;
    QAction* btnEnviarEmail = nullptr;
    QAction* btnStatusServico = nullptr;
    QAction* btnConsultarSituacao = nullptr;
    QAction* btnCarregarXML = nullptr;
    QAction* btnInutilizar = nullptr;
    QAction* btnRelatorios = nullptr;

    // The list for the number (0: the period) and the period; the current row kept.
    void CarregarLista(int Numero, const QDate& Inicio, const QDate& Fim);
    int Numero() const { return FNumero; }
    QDate Inicio() const { return FInicio; }
    QDate Fim() const { return FFim; }
    // The base's callbacks of the search box and of the period.
    void ConsultarNumero(const QString& Texto, const QStringList& Valores);
    void ConsultarPeriodo(const QDate& Inicio, const QDate& Fim);
    TLinhaListaCTe LinhaAtual() const;
    int QuantidadeSelecionada() const;
    TfrmCTeCadastro* Ficha() const;
    framework::TfrmBasicaCadastroAba* AbaEvento() const;
    TdCTe& SessaoFiscal();

    // The hooks of the base's controller.
    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void AtualizarAcoes();
    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;

    // The commands, as their buttons run them.
    void ClonarClick();
    void EnviarClick();
    void StatusServicoClick();
    void ConsultarSituacaoClick();
    void CancelarClick();
    void CartaCorrecaoClick();
    void EnviarEmailClick();
    void CarregarXMLClick();
    void InutilizarClick();
    void RelatoriosClick();
    // The DACTE of the current CT-e, printed or previewed.
    void BtnImprimirCTeClick();
    void BtnVisualizarCTeClick();
    // The files of the selection and the event's XML.
    void BtnCteArquivoPDFClick();
    void btnCTeSalvarClick();
    void btnEventoSalvarClick();
    void btnEventoImprimirClick();
    void btnEventoSalvarPDFClick();
    void btnEventoVisualizarClick();
    void btnEventoEnviarEmailClick();
    // The XML of the current event as its print uses it: a cancellation's own, the CT-e's
    // last correction letter for a correction letter, none for another kind.
    QString XMLEvento();

protected:
    void showEvent(QShowEvent* Evento) override;
    void LimparFiltrosClick() override;

private:
    void ConstruirEventos();
    void ConstruirComandos();
    void RegistroAlterado();
    void Recarregar();
    // Editing or deleting the current row: Botao enabled, no tab open, the right Acao, an open
    // CT-e without a key, and the selection Selecao accepted (its refusal shown under Titulo).
    bool PodeAlterarRegistro(const QAction* Botao, framework::TAcaoCadastroSimples Acao,
                             TSelecaoCTe Selecao, const QString& Titulo);
    void AbrirEditor(int Serie, int Numero);
    void GravarEditor();
    void FecharEditor();
    // Embeds a cancellation, correction-letter or e-mail tab; Confirmar true closes it and
    // runs Depois.
    void AbrirAbaEvento(framework::TfrmBasicaCadastroAba* Aba, std::function<bool()> Confirmar,
                        std::function<void()> Depois);
    // A new tab Aba on the selected CT-e (PrepararAbaEvento; a tab with its own module gets the
    // program's factory) kept in Editor, set up by Preparar (dropped when that fails) and
    // embedded; its Confirmar true closes it and runs Depois.
    template <class Aba>
    void EmbutirAbaEvento(QPointer<Aba>& Editor, const std::function<void(Aba&)>& Preparar,
                          bool (Aba::*Confirmar)(), std::function<void()> Depois);
    // The command Botao enabled, no tab open and nothing in progress that keeps the window
    // open (the closing guard's warning shown otherwise).
    bool PodeAbrirAbaEvento(const QAction* Botao);
    // PodeAbrirAbaEvento, then the edit right when Editar (an event that changes the CT-e: it
    // is checked here again) and the check of the selection for Selecao.
    bool IniciarAbaEvento(const QAction* Botao, TSelecaoCTe Selecao, bool Editar);
    // The selected CT-e (its stored XML) and its model as the event tab's.
    void PrepararAbaEvento(TfrmCTeAbaEvento& Aba) const;
    void FecharAbaEvento();
    bool PodeAbrirAba() const;
    // Runs Operacao: an abort, or a failure (shown, the wait window closed), gives false.
    static bool Tentar(const std::function<void()>& Operacao);
    bool Direito(framework::TAcaoCadastroSimples Acao) const;
    void ExecutarFiscal(const std::function<void()>& Operacao);
    void ConferirSelecao(TSelecaoCTe Comando) const;
    cte::TModeloCTe ModeloAtual() const;
    void NaoLocalizado(int Numero, int Serie, const QString& Chave, const QString& XML,
                       int Eventos);
    QVariant Valor(const char* Campo) const;
    // The CT-e of the row and the event loaded into the component for the event's print.
    void CarregarEvento(TdCTe& Modulo, const QString& XMLEvento);
    // The stored CT-e loaded for its DACTE (payment indicator and cancelled mark set) and the
    // paper chosen; Falha is the text of an unreadable XML.
    void PrepararDACTe(TdCTe& Modulo, const QString& XML, const QString& Falha);
    // The current CT-e's stored XML, the list read again with its row kept; Falta refused when
    // there is none.
    QString XMLDoDACTe(const QString& Falta);
    // When Botao is enabled on a row and the selection accepted: the folder asked with Titulo
    // (from the PDF or the XML folder of the settings), Salvar run there, and that folder kept
    // with the text Salvo shown; a failure shown instead.
    void SalvarSelecao(const QAction* Botao, const QString& Titulo, bool PDF, const QString& Salvo,
                       const std::function<void(const QString& Pasta)>& Salvar);
    // The current event's XML for its print (refused without one), the module configured.
    QString XMLEventoImpresso();

    QPointer<TfrmCTeCadastro> FFicha;
    QPointer<TfrmCTeCancelamento> FEditorCancelamento;
    QPointer<TfrmCTeCartaCorrecao> FEditorCartaCorrecao;
    QPointer<TfrmCTeEnviarEmail> FEditorEmail;
    std::unique_ptr<TdCTe> FSessaoFiscal;
    bool FCarregando = false;
    bool FDestruindo = false;
    bool FCarregada = false;
    QDate FInicio;
    QDate FFim;
    int FNumero = 0;
};

// The CT-e screens of the menu: the list of the command "btnCTe".
void RegistrarTelasCTe(framework::TRegistroComandos& Comandos);

inline const QString kMenuCTe = QStringLiteral("btnCTe");

}  // namespace transport
