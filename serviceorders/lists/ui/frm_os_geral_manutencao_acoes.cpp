// The operations of the general order list tab.
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/write_transaction.h"
#include "serviceorders/general/core/fechamento_os_geral.h"
#include "serviceorders/general/core/retorno_os_geral.h"
#include "serviceorders/general/store/consulta_fechamento_os_geral_firedac.h"
#include "serviceorders/general/store/exportacao_os_firedac.h"
#include "serviceorders/general/store/retorno_os_geral_firedac.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"
#include "serviceorders/general/ui/frm_os_geral_fechamento.h"
#include "serviceorders/general/ui/imprimir_os_geral.h"
#include "serviceorders/general/ui/recibo_entrega_objeto.h"
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"

#include <QAction>
#include <QComboBox>

namespace serviceorders {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace m = mensagens_lista_os_geral;

namespace {

// Empty until DefinirVisualizacoes fills it; cad_imprimirClick takes an empty function as the sign
// to open the real preview tab. The static lives inside the function, so it is built on first use.
std::function<void(int, int)>& Previa() {
    static std::function<void(int, int)> f;
    return f;
}
std::function<void(int, int)>& Recibo() {
    static std::function<void(int, int)> f;
    return f;
}

// Counts as confirmed only when the answer is exactly mrYes; every other result is a refusal.
bool Confirmar(const QString& Mensagem, const QString& Titulo) {
    return TMensagemControl::ShowCaixa(Mensagem, Titulo, framework::MB_PERGUNTA_NAO_PADRAO) ==
           framework::mrYes;
}

}  // namespace

// The replacements are static, so they act on every instance of the tab until they are set again.
// Passing empty functions brings the default previews back.
void TfrmOSGeralManutencao::DefinirVisualizacoes(std::function<void(int, int)> P,
                                                 std::function<void(int, int)> R) {
    Previa() = std::move(P);
    Recibo() = std::move(R);
}

bool TfrmOSGeralManutencao::Permite(TAcaoCadastroSimples Acao) const {
    return PermiteAcaoCadastro(Acao);
}

// Works from the situation of the selected order: "A" opens the way to closing and export, "F" to
// reopening. It must run again whenever the selection, the details or the embedded tab change,
// because the enabled state it leaves is the first thing most handlers test.
void TfrmOSGeralManutencao::AtualizarAcoes() {
    const QString s = Situacao();
    const bool aberta = s == QLatin1String("A");
    AtualizarAcoesCadastro(true, aberta, aberta);
    // False while an embedded tab is shown, which turns off all the commands set below.
    const bool lista = !CadastroExibido();
    const bool editar = Permite(TAcaoCadastroSimples::csEditar);
    cad_imprimir->setEnabled(lista && OrdemSelecionada() > 0);
    // The flag belongs to the tab and not to an order, so after one lost commit answer the command
    // stays off whichever open order is selected.
    cad_Exportar_NF->setEnabled(lista && aberta && editar && !FExportacaoIndeterminada);
    cad_fecharOS->setEnabled(lista && aberta && editar);
    cad_RetornaOS->setEnabled(lista && s == QLatin1String("F") && editar && !FRetornoIndeterminado);
    // The receipt follows the current object row, not the order. The row position is tested before
    // DT_ENTREGA is read, so no value is asked of a table without a current row.
    const bool objeto = qryObjeto.Active() && !qryObjeto.IsEmpty() && qryObjeto.RecNo() >= 0;
    cad_recibo->setEnabled(lista && objeto &&
                           !qryObjeto.Value(QStringLiteral("DT_ENTREGA")).isNull());
}

// Runs after an operation has already succeeded. A failed reload is therefore shown as a warning
// under the operation's own title, with the database's reason after the text, instead of escaping
// as if the operation had failed.
void TfrmOSGeralManutencao::Reler(int Ordem, const QString& Titulo, const QString& Texto) {
    try {
        CarregarLista(FFiltroAplicado, Ordem);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(Titulo, Texto + platform::db::ErrorText(e));
    }
}

// A code below 1 opens the editor for a new order. FFicha is set only after the load succeeds: if
// Carregar throws, the widget is deleted, the pointer stays null and the command can be tried
// again.
void TfrmOSGeralManutencao::AbrirFicha(int Codigo) {
    if (FFicha || CadastroExibido())
        return;
    auto* ficha = new TfrmOSGeralCadastro(this, FDefinicao);
    try {
        ficha->Carregar(Codigo);
    } catch (...) {
        delete ficha;
        throw;
    }
    FFicha = ficha;
    FFichaNova = Codigo < 1;
    MostrarCadastro(
        ficha,
        [this] {
            if (!FFicha)
                return;
            int codigo = 0;
            // The right is tested again at saving time, and which right depends on how the editor
            // was opened: FFichaNova was fixed then, since a new order needs csIncluir and an
            // existing one csEditar.
            const bool permitido = Permite(FFichaNova ? TAcaoCadastroSimples::csIncluir
                                                      : TAcaoCadastroSimples::csEditar);
            // A false result leaves the editor open with what was typed. On success the variable
            // holds the number on which the list is positioned.
            if (!FFicha->Salvar(permitido, codigo))
                return;
            // Cleared before the tab is closed, so Ficha() is already null and does not depend on
            // when the widget is destroyed.
            FFicha = nullptr;
            EncerrarCadastro();
            Reler(codigo, QStringLiteral("Ordem gravada"), m::kAtualizeOrdem);
        },
        [this] {
            FFicha = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmOSGeralManutencao::cad_NovoExecute() {
    // The enabled state may date from the last refresh, and the handler can be called directly, so
    // the right is asked for again here.
    if (!cad_Novo->isEnabled() || !Permite(TAcaoCadastroSimples::csIncluir))
        return;
    AbrirFicha(0);
}

void TfrmOSGeralManutencao::cad_EditarExecute() {
    if (!cad_Editar->isEnabled() || !Permite(TAcaoCadastroSimples::csEditar) ||
        OrdemSelecionada() < 1 || Situacao() != QLatin1String("A"))
        return;
    AbrirFicha(OrdemSelecionada());
}

void TfrmOSGeralManutencao::cad_ExcluirExecute() {
    // Taken before the question, so the answer applies to the order that was selected when it was
    // asked.
    const int ordem = OrdemSelecionada();
    if (!cad_Excluir->isEnabled() || !Permite(TAcaoCadastroSimples::csExcluir) || ordem < 1 ||
        Situacao() != QLatin1String("A"))
        return;
    if (!Confirmar(m::kCancelar.arg(framework::UsuarioSessao().Nome()),
                   QStringLiteral("Cancelamento")))
        return;
    // Nothing is caught here: a failure goes to the caller and the list is not reloaded.
    CancelarOSGeral(FDefinicao, ordem, framework::UsuarioSessao().Codigo());
    RecarregarLista();
}

void TfrmOSGeralManutencao::cad_fecharOSClick() {
    const int ordem = OrdemSelecionada();
    if (!cad_fecharOS->isEnabled() || !Permite(TAcaoCadastroSimples::csEditar) || ordem < 1 ||
        FFechamento || CadastroExibido())
        return;
    // Read and checked before the dialog exists. A refusal leaves by exception, with nothing
    // embedded and FFechamento still null.
    const TCondicoesFechamentoOSGeral condicoes = LerCondicoesFechamento(ordem, FDefinicao);
    ConferirCondicoesFechamento(condicoes,
                                framework::ConfigINI().OSGeral().DispensaEntregaObjeto());
    auto* dialogo = new TfrmOSGeralFechamento(this, FDefinicao);
    try {
        dialogo->Carregar(ordem, Lista.Value(QStringLiteral("CLI_RAZAOSOCIAL")).toString(),
                          condicoes.TotalOrdem);
    } catch (...) {
        delete dialogo;
        throw;
    }
    FFechamento = dialogo;
    MostrarCadastro(
        dialogo,
        [this, ordem] {
            if (!FFechamento || !FFechamento->Confirmar(Permite(TAcaoCadastroSimples::csEditar)))
                return;
            FFechamento = nullptr;
            EncerrarCadastro();
            Reler(ordem, QStringLiteral("Ordem fechada"), m::kAtualizeSituacao);
        },
        [this] {
            FFechamento = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmOSGeralManutencao::cad_RetornaOSClick() {
    const int ordem = OrdemSelecionada();
    if (!cad_RetornaOS->isEnabled() || !Permite(TAcaoCadastroSimples::csEditar) || ordem < 1 ||
        FRetornoIndeterminado)
        return;
    // Read before the question, from the same row as the order number. A null closing date goes
    // into the rule as 0.
    const QVariant fechamento = Lista.Value(QStringLiteral("DT_FECHAMENTO"));
    try {
        ValidarRetornoOSGeral(
            Situacao(), platform::base::DateToTDateTime(QDate::currentDate()),
            fechamento.isNull() ? 0 : platform::base::DateTimeToTDateTime(fechamento.toDateTime()));
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Retornar OS"), e.Mensagem());
        return;
    }
    if (!Confirmar(m::kRetornar, QStringLiteral("Retornar OS")))
        return;
    try {
        RetornarOSGeral(FDefinicao, ordem, framework::UsuarioSessao().Nome(),
                        framework::NomeTerminal());
    } catch (const ERetornoOSGeralIndeterminado& e) {
        // The order may or may not have been reopened, so a second try could repeat work already
        // done. The flag blocks it for every order, and the list is not reloaded. Other exceptions
        // pass to the caller.
        FRetornoIndeterminado = true;
        cad_RetornaOS->setEnabled(false);
        TMensagemControl::ShowAviso(QStringLiteral("Retornar OS"), e.Mensagem());
        return;
    }
    Reler(ordem, QStringLiteral("Ordem reaberta"), m::kAtualizeSituacao);
}

void TfrmOSGeralManutencao::cad_Exportar_NFClick() {
    const int ordem = OrdemSelecionada();
    if (!cad_Exportar_NF->isEnabled() || !Permite(TAcaoCadastroSimples::csEditar) || ordem < 1 ||
        FExportacaoIndeterminada || Situacao() != QLatin1String("A"))
        return;
    if (!Confirmar(m::kExportar, QString::fromUtf8("Exportação")))
        return;
    try {
        ExportarOSGeral(FDefinicao, ordem);
    } catch (const EExportacaoOSGeralIndeterminada& e) {
        // Same treatment as a lost reopening: the outcome is unknown, and exporting again could
        // duplicate it.
        FExportacaoIndeterminada = true;
        cad_Exportar_NF->setEnabled(false);
        TMensagemControl::ShowAviso(QString::fromUtf8("Exportação"), e.Mensagem());
        return;
    }
    RecarregarLista();
}

void TfrmOSGeralManutencao::cad_imprimirClick() {
    const int ordem = OrdemSelecionada();
    // Printing asks for no right and accepts any situation; it needs only a selected order and no
    // other embedded tab.
    if (ordem < 1 || CadastroExibido() || FSeletorImpressao)
        return;
    auto* dialogo = new TfrmOSGeralImpressao(this);
    dialogo->FCodigo = ordem;
    // Six digits filled with zeros: order 1 gives "000001".
    dialogo->DefinirTitulo(QString::fromUtf8("Ordem de serviço %1").arg(ordem, 6, 10, QChar('0')),
                           false);
    dialogo->DefinirVisualizacao([this, dialogo] {
        // Both values are copied before EncerrarCadastro, because the dialog must not be read once
        // its tab has been closed.
        const int codigo = dialogo->FCodigo;
        const int formato = int(dialogo->FormatoSelecionado());
        FSeletorImpressao = nullptr;
        EncerrarCadastro();
        AtualizarAcoes();
        if (Previa())
            Previa()(codigo, formato);
        else
            TfrmPreviaImpressaoGeral::Exibir(codigo,
                                             static_cast<TFormatoImpressaoOSGeral>(formato));
    });
    FSeletorImpressao = dialogo;
    MostrarCadastro(
        dialogo,
        [this] {
            // Confirming prints and nothing more; this handler leaves the dialog in place.
            if (FSeletorImpressao)
                FSeletorImpressao->ImprimirOrdemServico();
        },
        [this] {
            FSeletorImpressao = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmOSGeralManutencao::cad_reciboClick() {
    if (!qryObjeto.Active() || qryObjeto.IsEmpty() || qryObjeto.RecNo() < 0)
        return;
    // Unlike the silent returns above, an undelivered object is refused with an exception, which a
    // direct call also meets while the command is disabled.
    if (qryObjeto.Value(QStringLiteral("DT_ENTREGA")).isNull())
        throw framework::EInvalidOpException(m::kObjetoNaoEntregue);
    const int ordem = qryObjeto.Value(QStringLiteral("ID_OSGERAL")).toInt();
    const int objeto = qryObjeto.Value(QStringLiteral("ID_CLIENTE_OBJETO")).toInt();
    if (Recibo())
        Recibo()(ordem, objeto);
    else
        TfrmPreviaReciboEntregaObjeto::Exibir(ordem, objeto);
}

}  // namespace serviceorders
