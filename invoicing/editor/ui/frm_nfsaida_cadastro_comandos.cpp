/*
 * Turns the clicks of the outgoing-note editor into changes of the draft note held by FEdicao. A
 * handler checks that the action is allowed, asks for confirmation where rows would be lost, and
 * changes the draft through FEdicao or directly in one of its memory tables. The grids do not
 * follow the draft by themselves, so ExibirGrades has to come after the change, and AplicarRegras
 * after it where the allowed actions may differ. Items are edited in an embedded editor that takes
 * the place of the main tabs: AbrirEditorItem hides them and FecharEditorItem must run to bring
 * them back. The dialogs used for searching can be replaced by functions, which are asked for
 * first.
 */
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"

// The outgoing-note editor's commands: items, grid lines, coupons, references, duplicates, cards
// and payments.
#include "invoicing/editor/ui/frm_nfsaida_cadastro_apoio.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "invoicing/editor/core/regras_tela_nfsaida.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/editor/ui/frm_nfsaida_procura_nota_referenciada.h"
#include "invoicing/editor/ui/frm_nfsaida_procurar_cupom.h"
#include "invoicing/editor/ui/frm_nfsaida_selecionar_itens_devolucao.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/rules/core/referencias.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using platform::base::Currency;
using platform::db::MemoryTable;
using platform::ui::TColunaGrade;
using platform::ui::TResumoColuna;

using namespace tela_nfsaida;

// Serves the detail tables that need no confirmation of their own. A negative RecNo, meaning that
// no row is selected, is raised to 0, so the first row is removed in that case.
void TfrmNFSaidaCadastro::RemoverLinhaClick(TDetalheNFSaida Detalhe) {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(Detalhe);
    if (t.IsEmpty() || !FEdicao->SalvarHabilitado())
        return;
    FEdicao->RemoverLinhaDetalhe(Detalhe, qMax(t.RecNo(), 0));
    ExibirGrades();
    AplicarRegras();
}

// Repeats the checks of RemoverLinhaClick before asking, so that the user is not questioned about
// a removal that could not happen. The removal itself, with its redraw, is left to
// RemoverLinhaClick.
void TfrmNFSaidaCadastro::RemoverAdicaoClick() {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnAdicoesDI);
    if (t.IsEmpty() || !FEdicao->SalvarHabilitado())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja realmente excluir o Registro selecionado?")
                 .arg(NomeUsuario()),
             1))
        return;
    RemoverLinhaClick(TDetalheNFSaida::dnAdicoesDI);
}

void TfrmNFSaidaCadastro::NovoItemClick() {
    // The refusal is asked for before the button's state is looked at, so its reason is shown even
    // when btNovoItem is disabled. An empty text means there is no objection.
    const QString recusa = FEdicao->RecusaNovoItem();
    if (!recusa.isEmpty()) {
        framework::TMensagemControl::ShowAviso(QString::fromUtf8("Itens da devolução"), recusa);
        return;
    }
    if (!btNovoItem->isEnabled())
        return;
    // AbrirEditorItem needs the client to find its UF, so a code of 0 or less stops here. The user
    // is taken to the first page of the header tab with the cursor in the client box.
    if (SeletorCliente->CodigoAtual() <= 0) {
        framework::TMensagemControl::ShowInformacao(QStringLiteral("Emissão de Nota Fiscal."),
                                                    QStringLiteral("Informe primeiro o Cliente."));
        pgPrincipal->setCurrentWidget(tbsDadosNota);
        pgNota->setCurrentIndex(0);
        SeletorCliente->Combo->setFocus();
        return;
    }
    // AbrirEditorItem throws when the client is not found, and it does so before hiding anything,
    // so showing the message is enough to leave the screen usable.
    try {
        AbrirEditorItem(true);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Does nothing, without a message, when the button is disabled or the note has no items.
void TfrmNFSaidaCadastro::EditarItemClick() {
    if (btEditarItem->isEnabled() && !FEdicao->Rascunho().FItens.IsEmpty())
        try {
            AbrirEditorItem(false);
        } catch (const std::exception& e) {
            framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
}

void TfrmNFSaidaCadastro::RemoverItemClick() {
    MemoryTable& itens = FEdicao->Rascunho().FItens;
    if (!btRemoverItem->isEnabled() || itens.IsEmpty())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja realmente excluir o registro selecionado?")
                 .arg(NomeUsuario()),
             1))
        return;
    // The totals depend on the items, so they are recalculated after the deletion and before the
    // grids are redrawn.
    itens.Delete();
    CalcularNotaFiscal();
    ExibirGrades();
    AplicarRegras();
}

// Opens the item editor inside this form, for a new item or for the current one. FEditorDetalhe
// doubles as the open flag: while it is set, a second call returns at once. The tabs and panels
// are hidden only after the editor exists, so an exception on the way leaves them visible.
void TfrmNFSaidaCadastro::AbrirEditorItem(bool Novo) {
    if (FEditorDetalhe)
        return;
    // Remembered before the tabs are hidden, because hiding the focused widget takes the focus
    // from it. FecharEditorItem gives it back.
    FFocoAntesDoEditor = focusWidget();
    // A replacement factory, when set, supplies the editor by itself: the client's UF is then not
    // looked up here and no closing callback is attached.
    if (CriacaoEditorItem()) {
        FEditorDetalhe = CriacaoEditorItem()(*this, Novo);
    } else {
        // The client comes from the draft's header and not from the selector on screen. Blank text
        // converts to 0, which then has to be found like any other code.
        const int cliente = TextoCabecalho(QStringLiteral("NFS_IDCLIENTE")).toInt();
        const TUFsClienteEmpresa u = LerUFsClienteEmpresa(cliente, FDefinicao);
        if (!u.Encontrado)
            throw platform::db::DbError(
                QStringLiteral("GetUfCliente: Cliente não cadastrado \"%1\".").arg(cliente));
        // The item editor receives what it needs to know about the recipient in one structure,
        // gathered from the header, the client lookup and the final-consumer box.
        TDestinatarioItemNFSaida d;
        d.TipoNota = TextoCabecalho(QStringLiteral("NFS_TIPO"));
        d.UF = u.UFCliente;
        d.ConsumidorFinal = chkConsumidorFinal->isChecked();
        d.ContribuinteICMS = u.ContribuinteICMS;
        // FUltimoCFOP goes in here and is read back on closing, so the CFOP last used in one
        // editor is handed to the next one opened.
        auto* editor = new TfrmNFSaidaItemCadastro(
            FPainelEditor, [this] { CalcularNotaFiscal(); }, FUltimoCFOP, Novo, FEdicao->Rascunho(),
            d, FDefinicao);
        // Closing the widget must not destroy it, because FecharEditorItem still uses the pointer
        // and schedules the deletion itself.
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->DefinirCFOPs(FCFOPs);
        // The last CFOP has to be read before FecharEditorItem, which lets go of the editor.
        editor->DefinirAoFechar([this, editor](bool alterou) {
            FUltimoCFOP = editor->Edicao().UltimoCFOP();
            FecharEditorItem(alterou);
        });
        FEditorDetalhe = editor;
    }
    // The replacement factory may return null; the form then stays as it was and the edit is not
    // marked as having an open item.
    if (!FEditorDetalhe)
        return;
    FEdicao->DefinirEditorItemAberto(true);
    // Makes the editor a plain child widget so that it can sit in the panel's layout. Changing
    // window flags can hide a widget in Qt, so the show() further down is needed.
    FEditorDetalhe->setWindowFlags(Qt::Widget);
    pgPrincipal->hide();
    pnBotton->hide();
    pnTop->hide();
    FPainelEditor->layout()->addWidget(FEditorDetalhe);
    FPainelEditor->show();
    FEditorDetalhe->show();
    FEditorDetalhe->FocarCampos();
}

// Undoes AbrirEditorItem: it drops the editor, tells FEdicao that it is closed and shows the
// hidden parts again. A call with no editor open has no effect.
void TfrmNFSaidaCadastro::FecharEditorItem(bool AlterouItemExistente) {
    if (!FEditorDetalhe)
        return;
    FEditorDetalhe->hide();
    // Deletion is deferred because this method is called from the editor's own closing callback,
    // whose code is still running. The pointer is cleared at once, so the rest of the form already
    // sees the editor as closed.
    FEditorDetalhe->deleteLater();
    FEditorDetalhe = nullptr;
    FEdicao->DefinirEditorItemAberto(false);
    FPainelEditor->hide();
    pnTop->show();
    pgPrincipal->show();
    pnBotton->show();
    // Only the recalculation depends on the flag; grids and rules are refreshed either way.
    if (AlterouItemExistente)
        CalcularNotaFiscal();
    ExibirGrades();
    AplicarRegras();
    // Comes last, since the widget's parents must be visible again to take the focus. It is null
    // when nothing had the focus at opening time.
    if (FFocoAntesDoEditor)
        FFocoAntesDoEditor->setFocus();
}

// Gives the form that commands should act on: the item editor while it is open, otherwise this
// one.
framework::TfrmBasicaCadastroAba* TfrmNFSaidaCadastro::EditorAtivo() {
    return FEditorDetalhe ? FEditorDetalhe : this;
}

// Reloads an outdated client list and validates the chosen client again only if its UF changed. If
// client 12 was in SP and is now in PR, ValidarCliente("12") runs; if only the name changed, it
// does not. A client gone from the list reads as an empty UF, which also differs from SP.
void TfrmNFSaidaCadastro::AtualizarSeletorCliente() {
    try {
        if (!SeletorCliente->ListaDesatualizada())
            return;
        // Evaluated on the spot, as the old UF can only be read before AtualizarLista replaces the
        // rows.
        const QString antes = [this] {
            const int i = SeletorCliente->Lista.Find({QStringLiteral("CLI_IDCLIENTE")},
                                                     {SeletorCliente->CodigoAtual()});
            return i < 0 ? QString()
                         : SeletorCliente->Lista
                               .ValueAt(
                                   i, SeletorCliente->Lista.FieldIndex(QStringLiteral("CLI_ENDUF")))
                               .toString();
        }();
        SeletorCliente->AtualizarLista();
        const int i = SeletorCliente->Lista.Find({QStringLiteral("CLI_IDCLIENTE")},
                                                 {SeletorCliente->CodigoAtual()});
        const QString depois =
            i < 0 ? QString()
                  : SeletorCliente->Lista
                        .ValueAt(i, SeletorCliente->Lista.FieldIndex(QStringLiteral("CLI_ENDUF")))
                        .toString();
        if (antes != depois)
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de clientes. ") +
                       platform::db::ErrorText(e));
    }
}

// Each list is refreshed under its own error handling, so a failure in one is reported and the
// next is still tried. The open item editor gets its turn after the CFOPs have been reloaded.
void TfrmNFSaidaCadastro::AtualizarAoAtivarAba() {
    AtualizarSeletorCliente();
    try {
        if (SeletorTransportadora->ListaDesatualizada())
            SeletorTransportadora->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar a lista de transportadoras. ") +
            platform::db::ErrorText(e));
    }
    try {
        CarregarCFOPs();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de CFOPs. ") +
                       platform::db::ErrorText(e));
    }
    if (FEditorDetalhe)
        FEditorDetalhe->AtualizarAoAtivarAba();
}

// Imports the chosen coupons into the draft. The checks throw their messages instead of showing
// them, so that a refusal and a failed import leave through the same catch block.
void TfrmNFSaidaCadastro::AdicionarCupomClick() {
    if (TextoCabecalho(QStringLiteral("NFS_FINALIDADE")) == QLatin1String("D") ||
        !btNovoItem->isEnabled())
        return;
    try {
        if (SeletorCliente->CodigoAtual() <= 0)
            throw EValidacaoNFSaida(
                QString::fromUtf8("Informe o Destinatário da nota antes de continuar!"));
        ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
        // An empty answer means the reference is accepted; any other text is the reason for
        // refusal.
        const QString m = FEdicao->ValidarTipoReferencia(65, 0);
        if (!m.isEmpty())
            throw EValidacaoNFSaida(m);
        const std::vector<TCupomReferencia> cupons =
            ProcuraCupom() ? ProcuraCupom()() : TfrmNFSaidaProcurarCupom::ProcurarCupomFiscal();
        // Nothing was chosen, so the draft is unchanged and no redraw is needed.
        if (cupons.empty())
            return;
        const QString espera = QStringLiteral("Aguarde, adicionando cupom(s) selecionado(s)...");
        const int total = int(cupons.size());
        pbCupons->setMaximum(total);
        pbCupons->setValue(0);
        pbCupons->show();
        framework::TMensagemControl::ShowAguardar(espera, 0, total);
        int feitos = 0, ultimo = -1;
        // The callback reports item by item, but progress is counted in coupons: it advances when
        // the COO differs from the previous one. Items with COO 101, 101 and 102 give steps 1 and
        // 2 of 2. Starting ultimo at -1 makes the first coupon count.
        FEdicao->ImportarCupons(cupons, [&](int coo, int item) {
            if (coo != ultimo) {
                ultimo = coo;
                pbCupons->setValue(++feitos);
                framework::TMensagemControl::ShowAguardar(espera, feitos, total);
            }
            lbOrientacaoCupom->setText(
                QStringLiteral("Processando cupom %1, item %2").arg(coo).arg(item));
        });
        framework::TMensagemControl::FecharAguardar();
        pbCupons->hide();
    } catch (const platform::base::EErro& e) {
        // The waiting message and the bar are closed before the error appears, or they would stay
        // on screen. The grids are redrawn too, so that they show whatever the draft holds after
        // an interrupted import.
        framework::TMensagemControl::FecharAguardar();
        pbCupons->hide();
        ExibirGrades();
        AplicarRegras();
        framework::TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::RemoverCupomClick() {
    MemoryTable& cupons = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCupons);
    if (cupons.IsEmpty())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja remover o cupom selecionado?").arg(NomeUsuario())))
        return;
    // With no row selected, the first one is taken, so that the values read below belong to a real
    // row. The coupon is identified by ECF and COO together.
    if (cupons.RecNo() < 0)
        cupons.First();
    FEdicao->RemoverCupom(cupons.Value(QStringLiteral("ECF")).toInt(),
                          cupons.Value(QStringLiteral("COO")).toInt());
    ExibirGrades();
    AplicarRegras();
}

// Adds a referenced note in one of two forms: an electronic one, known by its key, or a manual
// one, known by UF, number and series. The open tab decides which, except for a return for which
// devolucao holds, which goes by key and also picks the items to return.
void TfrmNFSaidaCadastro::AdicionarReferenciaClick() {
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    const QString tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    const QString finalidade = TextoCabecalho(QStringLiteral("NFS_FINALIDADE"));
    const bool devolucao = NotaDevolucaoEntrada(tipo, finalidade);
    try {
        const QString recusa = FEdicao->RecusaAdicionarReferencia();
        if (!recusa.isEmpty())
            throw EValidacaoNFSaida(recusa);
        // Both ways of searching receive the same four values, so a replacement sees exactly the
        // conditions the dialog would.
        const auto procurar = [&](const QString& modelo) {
            if (ProcuraReferencia())
                return ProcuraReferencia()(
                    modelo, devolucao, finalidade == QLatin1String("C"),
                    finalidade == QLatin1String("D") && tipo == QLatin1String("S"));
            const auto res = TfrmNFSaidaProcuraNotaReferenciada::ProcurarNotaReferenciada(
                modelo, devolucao, finalidade == QLatin1String("C"),
                finalidade == QLatin1String("D") && tipo == QLatin1String("S"));
            // The dialog's result is repacked because both returns of this lambda must have the
            // same type.
            return TReferenciaEscolhida{res.Chave, res.UF, res.Numero, res.Serie};
        };
        if (devolucao || pgReferencias->currentWidget() == tbsEletronica) {
            // A return may start from the manual tab; switching puts the user where the chosen
            // note will be listed.
            pgReferencias->setCurrentWidget(tbsEletronica);
            const TReferenciaEscolhida escolhida = procurar(QStringLiteral("55"));
            // A cancelled search leaves the method here, without redrawing, as nothing was
            // changed.
            if (escolhida.Chave.isEmpty())
                return;
            if (devolucao) {
                const auto escolher =
                    EscolhaDevolucao()
                        ? EscolhaDevolucao()
                        : TEdicaoNFSaida::TEscolhaItensDevolucao(
                              [this](const QString& chave,
                                     const std::vector<TItemOrigemDevolucao>& itens,
                                     std::vector<TItemSelecionadoDevolucao>& escolhidos) {
                                  return TfrmNFSaidaSelecionarItensDevolucao::Selecionar(
                                      this, chave, itens, escolhidos);
                              });
                // A validation failure in the return is caught here to be shown as a warning;
                // other errors go on to the outer handler, which shows them as errors.
                try {
                    if (FEdicao->AdicionarNotaOrigemDevolucao(escolhida.Chave, escolher))
                        pgPrincipal->setCurrentWidget(tbsProdutos);
                } catch (const EValidacaoNFSaida& e) {
                    framework::TMensagemControl::ShowAviso(QString::fromUtf8("Itens da devolução"),
                                                           e.Mensagem());
                }
            } else {
                // The line number -1 stands for no existing row, so the key is not written over
                // another reference.
                FEdicao->GravarLinhaDetalhe(TDetalheNFSaida::dnNotasReferenciadas, -1,
                                            {{QStringLiteral("CHAVE"), escolhida.Chave}});
            }
        } else {
            MemoryTable& m = r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais);
            // Checked with the number of manual references already present, before the search
            // opens, so that the user does not look for a note that would be refused.
            const QString m1 = FEdicao->ValidarTipoReferencia(1, m.RecordCount());
            if (!m1.isEmpty())
                throw EValidacaoNFSaida(m1);
            const TReferenciaEscolhida escolhida = procurar(QStringLiteral("01"));
            // A manual reference needs at least a number above zero and a UF; otherwise the choice
            // is treated as cancelled.
            if (escolhida.Numero <= 0 || escolhida.UF.isEmpty())
                return;
            FEdicao->GravarLinhaDetalhe(TDetalheNFSaida::dnReferenciasManuais, -1,
                                        {{QStringLiteral("UF"), escolhida.UF},
                                         {QStringLiteral("NUMERO"), escolhida.Numero},
                                         {QStringLiteral("SERIE"), escolhida.Serie}});
        }
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowErro(e.Mensagem());
    }
    ExibirGrades();
    AplicarRegras();
}

// The open tab selects the table: the manual one when tbsManual is in front, the electronic one in
// any other case. FEdicao can refuse first, and its reason is shown.
void TfrmNFSaidaCadastro::RemoverReferenciaClick() {
    const QString recusa = FEdicao->RecusaRemoverReferencia();
    if (!recusa.isEmpty()) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Nota de origem"), recusa);
        return;
    }
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    MemoryTable& t = r.ObterDetalhe(pgReferencias->currentWidget() == tbsManual
                                        ? TDetalheNFSaida::dnReferenciasManuais
                                        : TDetalheNFSaida::dnNotasReferenciadas);
    if (t.IsEmpty())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja remover a nota fiscal selecionada?").arg(NomeUsuario())))
        return;
    if (t.RecNo() < 0)
        t.First();
    t.Delete();
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::GerarDuplicatasClick() {
    try {
        const QVariant plano =
            FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_IDPARCELAMENTO"));
        const TOpcaoNFSaida* escolhido = nullptr;
        // The null test matters because a null value converts to 0 and would match an option whose
        // code is 0.
        for (const TOpcaoNFSaida& o : FParcelamentos)
            if (!plano.isNull() && o.Codigo.toInt() == plano.toInt())
                escolhido = &o;
        if (!escolhido)
            throw platform::db::DbError(QStringLiteral("Informe o tipo de parcelamento."));
        FEdicao->GerarDuplicatas(escolhido->Parcelamento,
                                 framework::ConfigINI().EnvioNFe().CobrancaIgnorarDomingo());
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
    }
    // Reached after a validation message as well, so the grid shows the duplicates as the draft
    // now has them.
    ExibirGrades();
}

void TfrmNFSaidaCadastro::LimparDuplicatasClick() {
    if (!Sim(this, QStringLiteral("Limpar duplicatas"),
             QStringLiteral("Deseja realmente remover todas as duplicatas cadastradas?")))
        return;
    // Here the header is redrawn along with the grids, unlike when duplicates are generated.
    FEdicao->LimparDuplicatas();
    ExibirCabecalho();
    ExibirGrades();
}

void TfrmNFSaidaCadastro::ProcessarCartaoClick() {
    try {
        // Empty or non-numeric text converts to 0, so ProcessarCartao can receive 0 for the
        // instalments or the interval.
        FEdicao->ProcessarCartao(edCartaoParcelas->text().toInt(),
                                 edCartaoIntervalo->text().toInt(), edCartaoNSU->text().trimmed(),
                                 edCartaoAutorizacao->text().trimmed(),
                                 cbCartaoBandeira->currentData().toInt());
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
    }
    ExibirGrades();
}

void TfrmNFSaidaCadastro::LimparCartaoClick() {
    if (!Sim(this, QStringLiteral("Limpar"),
             QString::fromUtf8("Deseja realmente remover todas as Parcelas de Cartão ?")))
        return;
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCartoes);
    // A row still being inserted or edited is abandoned first, so that the loop deletes only from
    // a table at rest.
    if (t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    // First() returns false once the table is empty. With three rows the body runs three times and
    // the fourth call ends the loop.
    while (t.First())
        t.Delete();
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    // Puts the header into edit state although no field is written here. A header already being
    // inserted or edited keeps its state, and an empty one has no row to edit.
    if (!c.IsEmpty() && c.State() == MemoryTable::RowState::Browse)
        c.Edit();
    ExibirGrades();
}

// Removes the selected card instalment, or the first if none is selected, without asking for
// confirmation.
void TfrmNFSaidaCadastro::RemoverCartaoClick() {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCartoes);
    if (t.IsEmpty())
        return;
    if (t.RecNo() < 0)
        t.First();
    t.Delete();
    ExibirGrades();
}

void TfrmNFSaidaCadastro::AdicionarPagamentoClick() {
    try {
        FEdicao->AdicionarPagamento(cbFormaPagamento->currentData().toInt(),
                                    LerValor(edValorPagamento->text()));
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
        // Leaves the typed amount in place so that the user can correct it.
        return;
    }
    ExibirGrades();
    cbFormaPagamento->setFocus();
    const Currency total =
        ComoDinheiro(FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_VLRNOTAFISCAL")));
    // Suggests what is left to pay, counting the payment just added. With a total of 100.00 and
    // payments of 60.00 the box shows 40.00; with payments of 120.00 it shows zero and not a
    // negative amount.
    const Currency resto = total - FEdicao->SomaPagamentos();
    edValorPagamento->setText(Formatar(resto > Currency() ? resto : Currency()));
}

void TfrmNFSaidaCadastro::RemoverPagamentoClick() {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnPagamentos);
    if (t.IsEmpty())
        return;
    if (!Sim(this, QString::fromUtf8("Confirmação"),
             QString::fromUtf8("Confirma exclusão da forma de pagamento selecionada ?")))
        return;
    // An unselected table falls back to its first row, since Delete() acts on the current one.
    if (t.RecNo() < 0)
        t.First();
    t.Delete();
    ExibirGrades();
}

}  // namespace invoicing
