/*
 * Drives the CT-e list window: loading by number or period, the panel of events of the current
 * row, and the session used for fiscal operations. Loads requested by the first display, the
 * searches and the refresh all go through CarregarLista, which restores the current row and then
 * lets RegistroAlterado refresh the event panel and the commands. The number and period fields
 * hold the last filter that loaded successfully, so a refresh repeats it. Other parts of the
 * window consult the tab checks before opening or closing, and run operations through the wrappers
 * that show progress or errors.
 */
#include "transport/cte/telas/ui/frm_cte_manutencao.h"
#include "transport/cte/telas/ui/frm_relacao_emitidos_cte.h"

#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/emission/core/regras_emissao_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/cte/tables/store/leitura_lista_cte.h"

#include "dfe/util/core/dfe_util.h"
#include "framework/dfevalidacao/ui/frm_nfeletronica_validacao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <QLineEdit>
#include <QPushButton>

namespace transport {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

void TfrmCTeManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QStringLiteral("CT-e e CT-e OS"), PodeExportar);
    ConfigurarBusca(
        QStringLiteral("Buscar pelo número do CT-e"),
        {framework::TCampoBusca::Criar(QStringLiteral("ID_CTE"), QStringLiteral("Número"),
                                       framework::TModoBusca::bmInteiroExato, QString(), false)},
        false, true, [this](const QString& Texto, const QStringList& Valores) {
            ConsultarNumero(Texto, Valores);
        });
    const QDate hoje = QDate::currentDate();
    // The period fields are filled before the period controls are configured, and showEvent later
    // uses them for the first load; nothing is queried by this method itself.
    FFim = hoje;
    FInicio = InicioPeriodoPadraoCTe(hoje);
    ConfigurarPeriodo(
        edPeriodoInicio, edPeriodoFim, FInicio, FFim, nullptr, {QStringLiteral("DT_HORA_EMISSAO")},
        0, [this](const QDate& Inicio, const QDate& Fim) { ConsultarPeriodo(Inicio, Fim); });
    AtualizarAcoes();
}

void TfrmCTeManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    if (!FCarregada) {
        // Set before loading so that a failed first load is not repeated each time the window is
        // shown; the user can still refresh.
        FCarregada = true;
        try {
            CarregarLista(FNumero, FInicio, FFim);
        } catch (const std::exception& e) {
            // The error is shown in the window instead of leaving the handler, as Qt does not
            // support exceptions passing through its event dispatch.
            ExibirEstado(platform::db::ErrorText(e));
        }
    }
}

void TfrmCTeManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    const QDate hoje = QDate::currentDate();
    // The end goes first: if the old period was January and today is 10 March, setting the start
    // to 9 February first would put it after the end, an order PeriodoCTeAlterado refuses.
    if (edPeriodoFim)
        edPeriodoFim->DefinirData(hoje);
    if (edPeriodoInicio)
        edPeriodoInicio->DefinirData(InicioPeriodoPadraoCTe(hoje));
}

// Gives an invalid variant when there is no current row or the field is missing, which callers
// then read as 0 or an empty text without checking first.
QVariant TfrmCTeManutencao::Valor(const char* Campo) const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0 ||
        Lista.FieldIndex(QLatin1String(Campo)) < 0)
        return {};
    return Lista.Value(QLatin1String(Campo));
}

TLinhaListaCTe TfrmCTeManutencao::LinhaAtual() const {
    TLinhaListaCTe l;
    l.Existe = Lista.Active() && !Lista.IsEmpty() && Lista.RecNo() >= 0;
    if (l.Existe) {
        // Both texts are trimmed, so padding from the database does not affect comparisons or the
        // test for an empty key.
        l.Situacao = Valor("ID_STATUS").toString().trimmed();
        l.Chave = Valor("AUT_CHAVE").toString().trimmed();
    }
    return l;
}

int TfrmCTeManutencao::QuantidadeSelecionada() const {
    return gridDados->QuantidadeSelecionada();
}

// Reloads the list while trying to stay on the same CT-e, remembered by number and series because
// positions change with the new data.
void TfrmCTeManutencao::CarregarLista(int Numero, const QDate& Inicio, const QDate& Fim) {
    QVariantList marco;
    if (Lista.Active() && !Lista.IsEmpty() && Lista.RecNo() >= 0)
        marco = {Valor("ID_CTE"), Valor("ID_CTE_SERIE")};
    // Holds back RegistroAlterado while the grid is reloaded, sorted and repositioned; otherwise
    // each intermediate row could trigger an event query. It must be cleared before the explicit
    // calls below, on success and on failure, or they would return at once.
    FCarregando = true;
    try {
        CarregarListaCTe(Lista, Numero, Inicio, Fim);
        gridDados->Recarregar();
        // The highest number first, then the highest series.
        gridDados->Ordenar(0, Qt::DescendingOrder);
        if (!marco.isEmpty() && marco[0].toInt() > 0)
            Lista.Locate({QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")}, marco);
        gridDados->Recarregar();
    } catch (...) {
        FCarregando = false;
        // The panel is brought in line with whatever the list now holds, and the error goes on to
        // the caller, which then keeps its previous filter.
        RegistroAlterado();
        throw;
    }
    FCarregando = false;
    // A number below 1 means no number search, so the period is marked as applied; with a number,
    // the mark is removed.
    if (Numero < 1)
        IndicarPeriodoAplicado(Inicio, Fim);
    else
        IndicarPeriodoAplicado({}, {});
    RegistroAlterado();
}

void TfrmCTeManutencao::Recarregar() {
    CarregarLista(FNumero, FInicio, FFim);
}

void TfrmCTeManutencao::ConsultarNumero(const QString& Texto, const QStringList& Valores) {
    const int numero = NumeroBuscaCTe(Texto, Valores);
    CarregarLista(numero, FInicio, FFim);
    // Stored only after the load: an invalid number or a failed query raises earlier and leaves
    // the former filter for the next refresh. Blank input arrives as 0 and clears the number.
    FNumero = numero;
}

void TfrmCTeManutencao::ConsultarPeriodo(const QDate& Inicio, const QDate& Fim) {
    // Raises for a reversed or incomplete period and returns false for an unchanged one, which
    // avoids a needless query. The new bounds are kept only once the load succeeds.
    if (!PeriodoCTeAlterado(FInicio, FFim, Inicio, Fim))
        return;
    CarregarLista(FNumero, Inicio, Fim);
    FInicio = Inicio;
    FFim = Fim;
}

void TfrmCTeManutencao::RegistroAlterado() {
    if (FCarregando || FDestruindo)
        return;
    const TLinhaListaCTe linha = LinhaAtual();
    if (linha.Existe) {
        const int numero = Valor("ID_CTE").toInt();
        const int serie = Valor("ID_CTE_SERIE").toInt();
        CarregarEventosCTe(qryEventos, numero, serie);
        // Only the last nine digits of the number and the last three of the series are displayed,
        // so 1234567890 would appear as 234567890.
        edEventoNumero->setText(QString::number(numero).right(9));
        edEventoSerie->setText(QString::number(serie).right(3));
        edEventoChave->setText(linha.Chave.isEmpty() ? QString()
                                                     : dfe::util::FormatarChaveAcesso(linha.Chave));
    } else {
        qryEventos.Close();
        edEventoNumero->clear();
        edEventoSerie->clear();
        edEventoChave->clear();
    }
    gridEventos->Recarregar();
    // The event buttons depend on there being at least one event, not merely on a selected CT-e.
    const bool eventos = qryEventos.Active() && !qryEventos.IsEmpty();
    for (QPushButton* b : {btnEventoSalvar, btnEventoImprimir, btnEventoEnviarEmail,
                           btnEventoSalvarPDF, btnEventoVisualizar})
        b->setEnabled(eventos);
    AtualizarAcoes();
}

bool TfrmCTeManutencao::Direito(TAcaoCadastroSimples Acao) const {
    return PermiteAcaoCadastro(Acao);
}

// An open form may veto closing; even when it agrees, the window stays open while a registration
// is displayed.
bool TfrmCTeManutencao::PodeFechar() const {
    if (FFicha && !FFicha->PodeFechar())
        return false;
    return !CadastroExibido();
}

QString TfrmCTeManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

// One tab at a time: the form, an event tab or a displayed registration each prevents another from
// opening.
bool TfrmCTeManutencao::PodeAbrirAba() const {
    return !FFicha && !AbaEvento() && !CadastroExibido();
}

TfrmCTeCadastro* TfrmCTeManutencao::Ficha() const {
    return FFicha.data();
}

framework::TfrmBasicaCadastroAba* TfrmCTeManutencao::AbaEvento() const {
    if (FEditorCancelamento)
        return FEditorCancelamento.data();
    if (FEditorCartaCorrecao)
        return FEditorCartaCorrecao.data();
    if (FEditorEmail)
        return FEditorEmail.data();
    return nullptr;
}

TdCTe& TfrmCTeManutencao::SessaoFiscal() {
    // The session is created on first use, through the factory when one is supplied, and then
    // reused. The validation handler is attached at creation, so every later operation has it.
    if (!FSessaoFiscal) {
        FSessaoFiscal =
            Servicos().CriarModulo ? Servicos().CriarModulo() : std::make_unique<TdCTe>();
        // A CT-e the schemas refuse is shown in the validation window; nothing was written.
        FSessaoFiscal->AoErroValidacao = [](const QString& curto, const QString& completo) {
            framework::TfrmNFEletronicaValidacao::MostrarMensagem(
                curto, completo, framework::TMsgValidacaoDFeTipo::tpCTe);
        };
    }
    return *FSessaoFiscal;
}

void TfrmCTeManutencao::ExecutarFiscal(const std::function<void()>& Operacao) {
    // Obtaining the session first ensures it exists before its progress callback is handed over.
    TdCTe& m = SessaoFiscal();
    framework::ExecutarComProgressoFiscal(m.AoProgresso, Operacao);
}

cte::TModeloCTe TfrmCTeManutencao::ModeloAtual() const {
    // Without a current row the variant converts to 0, and that is the value passed to the
    // conversion.
    return ModeloCTeDoCadastro(Valor("ID_MODELO").toInt());
}

// Returns true only when the operation ran to its end, so callers can skip the follow-up steps
// otherwise.
bool TfrmCTeManutencao::Tentar(const std::function<void()>& Operacao) {
    try {
        Operacao();
    } catch (const framework::EAbort&) {
        return false;
    } catch (const std::exception& e) {
        // The waiting window is closed before the message so the two are not on screen together.
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    return true;
}

// ---- registration ----

void RegistrarTelasCTe(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaRelatorio<TfrmRelacaoEmitidosCTe>(
        QStringLiteral("TfrmRelacaoEmitidosCTe"));
    // The list registers a function instead of only its type, because each opening receives an
    // owner and a key to pass on to AbrirPeloMenu.
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmCTeManutencao"), [](QWidget* dono, const QString& chave) {
            framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmCTeManutencao>(dono, chave);
        });
}

}  // namespace transport
