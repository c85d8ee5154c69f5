/*
 * Holds what the sales document forms share: building the customer line and item group, editing an
 * item in place, refreshing lists when the tab is activated, and reporting the special outcomes of
 * a save. The item editor is embedded in the data tab and takes the place of the groups in FGrupos
 * until it is closed, with FEditorItem telling which of the two states the form is in. The product
 * list is tied to a register version, so that it is reloaded only after a change.
 */
#include "sales/orders/ui/frm_documento_venda_cadastro.h"

#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

// Both flags must be "S"; the order's own rule asks for PROD_PESADO alone. A null or different
// value counts as no.
bool FracaoPesadoBalanca(const platform::db::MemoryTable& Produtos, int Linha) {
    const auto sim = [&](const char* campo) {
        return Produtos.ValueAt(Linha, Produtos.FieldIndex(QString::fromLatin1(campo)))
                   .toString() == QLatin1String("S");
    };
    return sim("PROD_PESADO") && sim("PROD_BALANCA");
}

TfrmDocumentoVendaCadastro::TfrmDocumentoVendaCadastro(QWidget* parent, const QString& Nome)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(Nome);
    SetTudoMaisculo(false);
    FRaiz = new QVBoxLayout(tbsDados);
}

void TfrmDocumentoVendaCadastro::AdicionarLinha(QFormLayout* Formulario, const QString& Rotulo,
                                                QWidget* Controle) {
    Formulario->addRow(Rotulo, Controle);
}

// Creates SeletorCliente, so it has to run before AbrirCabecalhoCliente. The returned row has no
// parent yet and the caller must place it in a layout; Credito is written unconditionally and
// cannot be null.
QHBoxLayout* TfrmDocumentoVendaCadastro::LinhaCliente(QWidget* Grupo, QToolButton** Credito) {
    auto* linha = new QHBoxLayout;
    SeletorCliente = Criar<registrations::TfraSeletorCliente>("SeletorCliente", Grupo);
    auto* credito = Criar<QToolButton>("btCredito", Grupo);
    credito->setText(QString::fromUtf8("Crédito"));
    credito->setToolTip(QString::fromUtf8("Consultar crédito"));
    credito->setStatusTip(QString::fromUtf8("Exibe o limite de crédito do cliente selecionado."));
    linha->addWidget(SeletorCliente, 1);
    linha->addWidget(credito);
    *Credito = credito;
    return linha;
}

void TfrmDocumentoVendaCadastro::LimitarObservacao(QPlainTextEdit* Editor, int Limite,
                                                   bool Maiusculas) {
    connect(Editor, &QPlainTextEdit::textChanged, this, [Editor, Limite, Maiusculas] {
        const QString t = Editor->toPlainText();
        // Upper case comes before the cut because it can lengthen the text ("ß" becomes "SS").
        // With limit 3, "abcd" becomes "ABC".
        const QString u = (Maiusculas ? t.toUpper() : t).left(Limite);
        if (u != t) {
            // This fires textChanged again; the second pass finds nothing to change, which ends
            // the recursion. The cursor is then moved because setPlainText puts it back at the
            // start.
            Editor->setPlainText(u);
            Editor->moveCursor(QTextCursor::End);
        }
    });
}

void TfrmDocumentoVendaCadastro::AbrirCabecalhoCliente(platform::db::MemoryTable& Tabela,
                                                       const char* CampoCodigo,
                                                       const char* CampoCliente, int Codigo,
                                                       int Cliente) {
    Tabela = platform::db::MemoryTable();
    CampoMemoria(Tabela, CampoCodigo, platform::db::FieldType::Integer);
    CampoMemoria(Tabela, CampoCliente, platform::db::FieldType::Integer);
    Tabela.Open();
    // The values follow the order in which the fields were added above.
    Tabela.Append({Codigo, Positivo(Cliente)});
    // The selector is given the table's address, so the table must outlive its use there.
    SeletorCliente->Configurar(&Tabela, QLatin1String(CampoCliente), &CarregarListaClientesPedido,
                               {});
}

// Grupo must not have a layout yet. Widgets the caller adds to the returned row land to the right
// of the stretch.
QHBoxLayout* TfrmDocumentoVendaCadastro::GradeEBotoes(QWidget* Grupo, QWidget* Grade, int Altura,
                                                      std::initializer_list<QWidget*> Botoes) {
    auto* il = new QVBoxLayout(Grupo);
    Grade->setMinimumHeight(Altura);
    il->addWidget(Grade);
    auto* botoes = new QHBoxLayout;
    for (QWidget* b : Botoes)
        botoes->addWidget(b);
    botoes->addStretch();
    il->addLayout(botoes);
    FRaiz->addWidget(Grupo, 1);
    return botoes;
}

void TfrmDocumentoVendaCadastro::AbrirEditorNoLugar(
    const QString& Definicao, const TItemPedido& Item, platform::db::MemoryTable* Produtos,
    std::function<void(const TItemPedido&)> Confirmar,
    const std::function<void(TfrmPedidoEditorItem&)>& Preparar,
    const std::function<void(TfrmPedidoEditorItem&)>& Ajustar) {
    // A second request while an item is open is dropped, along with its Confirmar.
    if (FEditorItem)
        return;
    FEditorItem = new TfrmPedidoEditorItem(tbsDados, Definicao);
    // FecharEditorItem does the deleting; if closing the widget destroyed it, FEditorItem would be
    // left dangling.
    FEditorItem->setAttribute(Qt::WA_DeleteOnClose, false);
    // As a plain child widget it can sit in the tab's layout instead of opening as a window.
    FEditorItem->setWindowFlags(Qt::Widget);
    if (Preparar)
        Preparar(*FEditorItem);
    const framework::TUsuario& u = framework::UsuarioSessao();
    FEditorItem->Abrir(
        Item, Produtos, u.Master() || u.AlteraPrecoVenda(), [this] { RecarregarProdutos(); },
        [this, Confirmar = std::move(Confirmar)](const TItemPedido& i) {
            // If Confirmar throws, the close below is never queued and the editor stays open with
            // what was typed. The close is queued because this callback is run by the editor
            // itself, which must return before it is hidden and released.
            Confirmar(i);
            QMetaObject::invokeMethod(
                this, [this] { FecharEditorItem(); }, Qt::QueuedConnection);
        });
    if (Ajustar)
        Ajustar(*FEditorItem);
    FEditorItem->ConfigurarAcoes([this] { FEditorItem->Salvar(); }, [this] { FecharEditorItem(); });
    for (QWidget* g : FGrupos)
        g->hide();
    pnBotton->hide();
    tbsDados->layout()->addWidget(FEditorItem);
    FEditorItem->show();
    FEditorItem->FocarCampos();
}

// A repeated call finds the pointer null and does nothing. deleteLater matters because the
// editor's own cancel action leads here. Groups come back only where GrupoVisivel agrees, so one
// the document keeps hidden stays hidden.
void TfrmDocumentoVendaCadastro::FecharEditorItem() {
    if (!FEditorItem)
        return;
    FEditorItem->hide();
    FEditorItem->deleteLater();
    FEditorItem = nullptr;
    for (QWidget* g : FGrupos)
        if (GrupoVisivel(g))
            g->show();
    pnBotton->show();
    FocarCampos();
}

framework::TfrmBasicaCadastroAba* TfrmDocumentoVendaCadastro::EditorAtivo() {
    if (FEditorItem)
        return FEditorItem;
    return this;
}

// Each list has its own try, so a failure in one is reported and the others are still refreshed.
void TfrmDocumentoVendaCadastro::AtualizarAoAtivarAba() {
    try {
        RecarregarVendedores();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de vendedores. ") +
                       platform::db::ErrorText(e));
    }
    try {
        SeletorCliente->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de clientes. ") +
                       platform::db::ErrorText(e));
    }
    try {
        // With an item open, the list is refreshed through the editor's selector without looking
        // at the version.
        if (FEditorItem)
            FEditorItem->SeletorProduto->AtualizarLista();
        else if (ProdutosDesatualizados())
            RecarregarProdutos();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de produtos. ") +
                       platform::db::ErrorText(e));
    }
}

bool TfrmDocumentoVendaCadastro::ProdutosDesatualizados() const {
    return products::VersaoCadastroProdutos() != FVersaoProdutos;
}

void TfrmDocumentoVendaCadastro::CarregarProdutosVersao(const std::function<void()>& Carregar) {
    // Read before loading: if the version goes from 7 to 8 during the load, 7 is kept and the next
    // check reloads. Read afterwards, 8 would mark a stale list as current. When Carregar throws,
    // the earlier version stays.
    const std::uint64_t versao = products::VersaoCadastroProdutos();
    Carregar();
    FVersaoProdutos = versao;
}

void TfrmDocumentoVendaCadastro::ExibirLimite(int Cliente, const std::function<void(int)>& Exibir) {
    if (Cliente < 1)
        return;
    if (Exibir)
        Exibir(Cliente);
    else
        registrations::TfrmClienteLimiteCreditoShow::ExibirLimite(Cliente);
}

// Parametro reaches the login form only when no Confirmar is given; a false answer means the
// customer was not released.
bool TfrmDocumentoVendaCadastro::LiberarClienteRestrito(const QString& Aviso,
                                                        const std::function<bool()>& Confirmar,
                                                        bool Parametro) {
    framework::TMensagemControl::ShowAviso(QStringLiteral("Supervisor"), Aviso);
    return Confirmar ? Confirmar() : framework::TfrmLogin::ConfirmarSupervisor(Parametro);
}

// The constant false lets a save return this call directly as not stored.
bool TfrmDocumentoVendaCadastro::FalhaIndeterminada(const QString& Mensagem) {
    MarcarIndeterminado(Mensagem);
    framework::TMensagemControl::ShowErro(Mensagem);
    return false;
}

// Index 0 is a blank entry with null data, chosen when atual is null or its key is no longer in
// the table. The loop moves the table's own cursor, so the row that was current is lost.
void TfrmDocumentoVendaCadastro::PreencherCombo(QComboBox* c, platform::db::MemoryTable& t,
                                                const char* chave, const char* texto,
                                                const QVariant& atual) {
    c->clear();
    c->addItem(QString(), QVariant());
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
        c->addItem(t.Value(QLatin1String(texto)).toString(), t.Value(QLatin1String(chave)));
    const int n = atual.isNull() ? 0 : c->findData(atual.toInt());
    c->setCurrentIndex(n < 0 ? 0 : n);
}

// Fields are added before the table is opened, as AbrirCabecalhoCliente does.
void TfrmDocumentoVendaCadastro::CampoMemoria(platform::db::MemoryTable& t, const char* nome,
                                              platform::db::FieldType tipo, int tamanho) {
    platform::db::MemoryField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.size = tamanho;
    t.AddField(f);
}

}  // namespace sales
