#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "sales/orders/core/pedido.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

namespace registrations {
class TfraSeletorCliente;
}

namespace sales {

class TfrmPedidoEditorItem;

// The fields the document's item and the item editor's have in common, both ways: the
// product, the quantity, the unit price and the discount with its kind and rate.
template <class Item, class Copiar>
void ParearCamposItem(Item& i, TItemPedido& p, Copiar copiar) {
    copiar(i.Produto, p.Produto);
    copiar(i.Quantidade, p.Quantidade);
    copiar(i.Preco, p.ValorUnitario);
    copiar(i.Desconto, p.Desconto);
    copiar(i.TipoDesconto, p.TipoDesconto);
    copiar(i.TaxaDesconto, p.TaxaDesconto);
}
template <class Item>
TItemPedido ItemParaEditor(Item i) {
    TItemPedido p = NovoItemPedido();
    ParearCamposItem(i, p, [](const auto& doc, auto& editor) { editor = doc; });
    return p;
}
template <class Item>
Item ItemDoEditor(TItemPedido p, Item i) {
    ParearCamposItem(i, p, [](auto& doc, const auto& editor) { doc = editor; });
    return i;
}

// A fraction of the product on Linha only when it is both weighed and a scale product.
bool FracaoPesadoBalanca(const platform::db::MemoryTable& Produtos, int Linha);

// What the register tabs of the quote, the order and the consignment share: the customer
// selector, the date of entry, the seller and the total; the shared item editor opened in the
// tab's place (at most one at a time, the tab's groups hidden meanwhile); the reloads when the
// tab is activated; the credit limit, the supervisor's release of a restricted customer and the
// indeterminate save. Each tab builds its own groups with the steps below.
class TfrmDocumentoVendaCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmPedidoEditorItem* EditorItem() const { return FEditorItem; }
    void FecharEditorItem();
    // The sellers, the customers (when out of date) and the products (the open item editor's
    // selector, else the tab's list when the product register changed) reloaded; a failure is
    // shown in the message line.
    void AtualizarAoAtivarAba() override;
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;

    registrations::TfraSeletorCliente* SeletorCliente = nullptr;
    QLabel* lbCadastro = nullptr;
    QComboBox* cbVendedor = nullptr;
    QLabel* lbValorTotal = nullptr;

protected:
    TfrmDocumentoVendaCadastro(QWidget* parent, const QString& Nome);

    // A control of the tab with its object name.
    template <class W, class... A>
    static W* Criar(const char* Nome, A&&... Argumentos) {
        auto* w = new W(std::forward<A>(Argumentos)...);
        w->setObjectName(QLatin1String(Nome));
        return w;
    }
    // The control, with its object name, on a new row of Formulario under Rotulo.
    template <class W, class... A>
    W* AdicionarLinha(QFormLayout* Formulario, const QString& Rotulo, const char* Nome,
                      A&&... Argumentos) {
        W* w = Criar<W>(Nome, std::forward<A>(Argumentos)...);
        AdicionarLinha(Formulario, Rotulo, w);
        return w;
    }
    static void AdicionarLinha(QFormLayout* Formulario, const QString& Rotulo, QWidget* Controle);
    QVBoxLayout* Raiz() const { return FRaiz; }
    // The customer selector beside its "Crédito" button (Credito, when given, receives it).
    QHBoxLayout* LinhaCliente(QWidget* Grupo, QToolButton** Credito);
    // Keeps the note within Limite characters (in upper case when Maiusculas).
    void LimitarObservacao(QPlainTextEdit* Editor, int Limite, bool Maiusculas);
    // A one-row table of the document's number and customer that the customer selector edits.
    void AbrirCabecalhoCliente(platform::db::MemoryTable& Tabela, const char* CampoCodigo,
                               const char* CampoCliente, int Codigo, int Cliente);

    // The items group: the grid (Altura high at least) above a row of the buttons and a
    // stretch, which is answered for what follows the stretch.
    QHBoxLayout* GradeEBotoes(QWidget* Grupo, QWidget* Grade, int Altura,
                              std::initializer_list<QWidget*> Botoes);

    // Opens the shared item editor in the tab's place on Item (none while one is open): Preparar
    // runs before it opens, Ajustar after; Confirmar runs on its save, then it closes.
    void AbrirEditorNoLugar(const QString& Definicao, const TItemPedido& Item,
                            platform::db::MemoryTable* Produtos,
                            std::function<void(const TItemPedido&)> Confirmar,
                            const std::function<void(TfrmPedidoEditorItem&)>& Preparar = {},
                            const std::function<void(TfrmPedidoEditorItem&)>& Ajustar = {});
    // The groups shown again when the editor closes.
    virtual bool GrupoVisivel(QWidget*) const { return true; }

    virtual void RecarregarVendedores() = 0;
    virtual void RecarregarProdutos() = 0;
    virtual bool ProdutosDesatualizados() const;
    // Loads the products and notes the register's version they came from.
    void CarregarProdutosVersao(const std::function<void()>& Carregar);

    // The credit limit window of the customer (Exibir, when set, instead).
    static void ExibirLimite(int Cliente, const std::function<void(int)>& Exibir);
    // "Supervisor" warned with Aviso, then Confirmar (when set) or the login's supervisor
    // confirmation asked.
    static bool LiberarClienteRestrito(const QString& Aviso, const std::function<bool()>& Confirmar,
                                       bool Parametro);
    // An indeterminate save: the tab marked, the message shown; false.
    bool FalhaIndeterminada(const QString& Mensagem);

    static void PreencherCombo(QComboBox* Combo, platform::db::MemoryTable& Tabela,
                               const char* Chave, const char* Texto, const QVariant& Atual);
    static void CampoMemoria(platform::db::MemoryTable& Tabela, const char* Nome,
                             platform::db::FieldType Tipo, int Tamanho = 0);
    static QVariant Positivo(int Valor) { return Valor < 1 ? QVariant() : QVariant(Valor); }

    QList<QWidget*> FGrupos;

private:
    QVBoxLayout* FRaiz = nullptr;
    TfrmPedidoEditorItem* FEditorItem = nullptr;
    std::uint64_t FVersaoProdutos = 0;
};

}  // namespace sales
