#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "purchasing/entries/store/consultas_nfentrada.h"
#include "purchasing/entries/store/rascunho_nfentrada.h"

#include <QHash>
#include <QVector>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace products {
class TfraSeletorProduto;
struct TGradeProduto;
}  // namespace products

namespace purchasing {

inline const QString kTituloItemNFEntrada = QStringLiteral("Item da nota fiscal");

// "Item da nota fiscal": one goods item of an entry's draft (product, quantities and values,
// ICMS/ST/IPI, PIS and COFINS, FCP ST, the grade and the firearm serials). The edit is a
// transaction on the draft: started when the editor opens, posted by Salvar (F12), undone by
// Cancelar (Esc) or by destroying the editor. Values are written to the draft's row as they
// are typed; the item's computed values follow at once.
class TfrmNFEntradaItemCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    // Novo: a new item ("Adicionar item"); otherwise the item on row Linha ("Editar item").
    TfrmNFEntradaItemCadastro(QWidget* AOwner, TRascunhoNFEntradaFireDAC& Rascunho, bool Novo,
                              int Linha, const QString& Usuario,
                              const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmNFEntradaItemCadastro() override;

    // Starts the edit (a new item row for a new item) and shows the row.
    void IniciarEdicao();
    // The confirm checks and the post; a new item starts the next one at once. False when
    // refused (the message shown) or stopped by a question.
    bool Confirmar();
    // Undoes the running edit and closes.
    void Cancelar();
    // Called when the editor closes (confirmed existing item or cancel).
    void DefinirAoFechar(std::function<void()> AoFechar) { FAoFechar = std::move(AoFechar); }
    bool ConfirmouRascunho() const { return FConfirmouRascunho; }
    bool ItemEmEdicao() const { return FItemEmEdicao; }
    int Linha() const { return FLinha; }
    void AtualizarAoAtivarAba() override;

    // The product typed in the selector: empty when one product was chosen and loaded,
    // otherwise the refusal shown.
    QString ProdutoDigitado(const QString& Texto);
    // Loads a product into the item (its taxation, grade or serials).
    void CarregarProdutoNoItem(int Produto);
    void AdicionarGradeClick();
    void ExcluirGradeClick();
    void AdicionarArmaClick();
    void ExcluirArmaClick();
    void BuscarNCMClick();

    // The product search among several found codes and the grade choice (tests answer them).
    using TEscolherProduto = std::function<bool(QWidget*, const QVector<int>&, int&)>;
    static void DefinirEscolhaProduto(TEscolherProduto Escolher);
    using TEscolherGrade = std::function<bool(QWidget*, int, QVector<products::TGradeProduto>&)>;
    static void DefinirEscolhaGrade(TEscolherGrade Escolher);
    using TBuscarNCM = std::function<QString()>;
    static void DefinirBuscaNCM(TBuscarNCM Buscar);

    QGroupBox* grpMercadoria = nullptr;
    products::TfraSeletorProduto* SeletorProduto = nullptr;
    QLabel* lbProdutoDescricao = nullptr;
    QLineEdit* edNCM = nullptr;
    QToolButton* btBuscarNCM = nullptr;
    QLineEdit* edCEST = nullptr;
    QLineEdit* edQuantDigitada = nullptr;
    QLineEdit* edQuantEmbalagem = nullptr;
    QComboBox* cbUnidade = nullptr;
    QLineEdit* edValorTotal = nullptr;
    QLineEdit* edValorUnitario = nullptr;
    QLineEdit* edDesconto = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QLineEdit* edVencimento = nullptr;
    QLineEdit* edUnitarioMaisImpostos = nullptr;
    QLineEdit* edOutros = nullptr;
    QComboBox* cbCFOP = nullptr;
    QTabWidget* pgImpostos = nullptr;
    QWidget* tbsICMS = nullptr;
    QWidget* tbsPis = nullptr;
    QWidget* tbsCofins = nullptr;
    QWidget* tbsGrade = nullptr;
    QWidget* tbsFCPST = nullptr;
    QWidget* tbsArmas = nullptr;
    QComboBox* cbCSTA = nullptr;
    QComboBox* cbCSTB = nullptr;
    QComboBox* cbCSOSN = nullptr;
    QLineEdit* edBaseICMS = nullptr;
    QLineEdit* edAliquotaICMS = nullptr;
    QLineEdit* edReducaoBase = nullptr;
    QLineEdit* edValorBaseICMS = nullptr;
    QLineEdit* edValorICMS = nullptr;
    QLineEdit* edBaseICMSST = nullptr;
    QLineEdit* edMVAST = nullptr;
    QLineEdit* edAliquotaST = nullptr;
    QLineEdit* edValorICMSST = nullptr;
    QLineEdit* edValorIPI = nullptr;
    QLineEdit* edSemAproveitamento = nullptr;
    QLineEdit* edBaseFCPST = nullptr;
    QLineEdit* edValorFCPST = nullptr;
    QLineEdit* edAliquotaFCPST = nullptr;
    QLineEdit* edPisValor = nullptr;
    QLineEdit* edPisBase = nullptr;
    QLineEdit* edPisAliquota = nullptr;
    QComboBox* cbPisCST = nullptr;
    QComboBox* cbPisNatureza = nullptr;
    QLabel* lbPisNatureza = nullptr;
    QLineEdit* edCofinsValor = nullptr;
    QLineEdit* edCofinsBase = nullptr;
    QLineEdit* edCofinsAliquota = nullptr;
    QComboBox* cbCofinsCST = nullptr;
    QComboBox* cbCofinsNatureza = nullptr;
    QLabel* lbCofinsNatureza = nullptr;
    QTableWidget* grdGrade = nullptr;
    QLabel* lbTotalGrade = nullptr;
    QPushButton* btAdicionarGrade = nullptr;
    QPushButton* btExcluirGrade = nullptr;
    QTableWidget* grdArmas = nullptr;
    QPushButton* btAdicionarArma = nullptr;
    QPushButton* btExcluirArma = nullptr;

    platform::db::MemoryTable ListaProduto, ListaUnidade, ListaCSTA, ListaCSTB, ListaCSOSN,
        ListaPIS, ListaCOFINS, ListaCFOP;

protected:
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    enum class TRecalculo { Nenhum, Valores, Impostos, Pis, Cofins };
    struct TCampoValor {
        QLineEdit* Editor;
        QString Coluna;
        int Casas;
        TRecalculo Recalculo;
    };
    void MontarTela();
    QLineEdit* Valor(QWidget* Pai, const QString& Coluna, int Casas, TRecalculo Recalculo);
    void ValorEditado(const TCampoValor& Campo);
    void CarregarListas();
    void CarregarCFOPs();
    void ExibirItem();
    void ExibirGrade();
    void ExibirArmas();
    void AplicarSomenteLeitura();
    void AtualizarAbas();
    void CalcularValoresNota();
    void CalcularUnitarioMaisImpostos();
    void CalcularPisCofins(bool Cofins);
    void CstPisCofinsAlterado(bool Cofins, bool Validado);
    void SolicitarNumerosSerie(int Produto);
    QVector<int> LinhasGradeItem() const;
    QVector<int> LinhasArmasItem() const;
    platform::base::Currency Dinheiro(const QString& Coluna) const;
    void DefinirDinheiro(const QString& Coluna, platform::base::Currency Valor);
    QString Texto(const QString& Coluna) const;
    void Fechar();

    TRascunhoNFEntradaFireDAC& FRascunho;
    QString FUsuario;
    QString FDefinicao;
    TPontoEdicaoItemNFEntrada FPontoEdicao;
    TEmpresaItemNFEntrada FEmpresa;
    bool FNovoItem = false;
    bool FItemEmEdicao = false;
    bool FConfirmouRascunho = false;
    bool UtilizaNumSerie = false;
    bool UtilizaGradeProduto = false;
    bool FExibindo = false;
    int FLinha = -1;
    QVector<TCampoValor> FCampos;
    platform::db::MemoryTable DadosProduto;  // one row: the NFEI_IDPRODUTO the selector binds
    std::function<void()> FAoFechar;
};

}  // namespace purchasing
