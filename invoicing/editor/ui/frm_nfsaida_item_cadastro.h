#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "invoicing/editor/store/edicao_item_nfsaida.h"
#include "invoicing/editor/store/listas_nfsaida.h"
#include "invoicing/notes/store/series_item_nfsaida.h"
#include "platform/db/memory_table.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QCompleter;
class QStandardItemModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace products {
class TfraSeletorProduto;
}
namespace platform::ui {
class TGradeDados;
}

namespace invoicing {

class TRascunhoNFSaidaFireDAC;

// "Cadastro de Item da Nota Fiscal de Saída": one product line of the note's draft, shown in
// the note editor's place. The product fills the line; each change of an amount, rate or
// situation recomputes its taxes; "Salvar" checks and posts the line (in add mode the next line
// starts at once, in edit mode the tab closes), "Cancelar" undoes what was not saved.
class TfrmNFSaidaItemCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmNFSaidaItemCadastro(QWidget* AOwner, std::function<void()> RecalcularNota, int UltimoCFOP,
                            bool Novo, TRascunhoNFSaidaFireDAC& Rascunho,
                            const TDestinatarioItemNFSaida& Destinatario,
                            const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmNFSaidaItemCadastro() override;

    TEdicaoItemNFSaida& Edicao() { return *FEdicao; }
    // Runs when the tab closes: whether an existing line was saved.
    void DefinirAoFechar(std::function<void(bool AlterouExistente)> AoFechar) {
        FAoFechar = std::move(AoFechar);
    }
    void GravarItem();
    void CancelarItem();
    void AtualizarAoAtivarAba() override;
    // Shows the line's values and applies the enabling of its situation codes.
    void Exibir();
    // The CFOPs the note offers (code and short description), picked by their code in the
    // CFOP field.
    void DefinirCFOPs(const std::vector<TOpcaoNFSaida>& CFOPs);
    QCompleter* CompletadorCFOP() const { return FCompletadorCFOP; }
    // The text typed in the product selector (code, barcode or description) chooses the
    // product; a refusal is shown and the line keeps its product.
    void ProdutoDigitado();
    // Where several products matching a typed text are chosen (by default the product search
    // restricted to them; tests answer it): the code, 0 when cancelled.
    static void DefinirEscolhaProduto(std::function<int(const std::vector<int>&)> Escolher);

    products::TfraSeletorProduto* SeletorProduto = nullptr;
    QTabWidget* pgImpostos = nullptr;
    QComboBox* cbUnidade = nullptr;
    QComboBox* cbOrigem = nullptr;
    QComboBox* cbCST = nullptr;
    QComboBox* cbCSOSN = nullptr;
    QComboBox* cbIPI = nullptr;
    QComboBox* cbPIS = nullptr;
    QComboBox* cbCOFINS = nullptr;
    QPlainTextEdit* edObservacao = nullptr;
    QComboBox* cbObservacao = nullptr;  // the fiscal messages
    QLineEdit* edCEST = nullptr;
    QComboBox* cbMotivoDesoneracao = nullptr;
    QPushButton* btCEST = nullptr;
    // The revenue nature of PIS and of COFINS, with their labels.
    QComboBox* cbNaturezaPIS = nullptr;
    QComboBox* cbNaturezaCOFINS = nullptr;
    QLabel* lbNaturezaPIS = nullptr;
    QLabel* lbNaturezaCOFINS = nullptr;
    // "Grade": the line's variants (colour, size, quantity) with add and remove; the quantity
    // of the focused variant is typed below the grid.
    QWidget* tbsGrade = nullptr;
    platform::ui::TGradeDados* grdGrade = nullptr;
    QPushButton* btGradeAdd = nullptr;
    QPushButton* btGradeDel = nullptr;
    QLineEdit* edGradeQuantidade = nullptr;
    void btGradeAddClick();
    void btGradeDelClick();
    void GradeQuantidadeEditada();
    static void DefinirEscolhaGrade(
        std::function<std::vector<TVarianteGrade>(int Produto)> Escolher);
    // "Combustiveis", "Tributação dif.", "Nú. Série Arma" and "RTC GLP".
    QWidget* tbsCombustiveis = nullptr;
    QComboBox* cbANP = nullptr;
    QComboBox* cbUFConsumo = nullptr;
    QWidget* tbsTributacaoDif = nullptr;
    QWidget* tbsArma = nullptr;
    QComboBox* cbArmaTipo = nullptr;
    QPushButton* btArmaBusca = nullptr;
    void btArmaBuscaClick();
    static void DefinirBuscaArma(std::function<bool(int Produto, TSerieArmamento& Serie)> Buscar);
    QWidget* tbsRTCGLP = nullptr;
    QGroupBox* grpMono = nullptr;
    QLabel* lbResultadoMono = nullptr;
    QLabel* lbDicaMono = nullptr;
    QCheckBox* chkConfirmaMono = nullptr;
    // The text fields of the line by column (NFSI_TRIB_UNID, NFSI_ARMA_SERIE, ...).
    QLineEdit* CampoTextoItem(const QString& Coluna) const;

    // "Buscar CEST": the CEST search, or what a test hands in (the code, empty when cancelled).
    void BuscarCESTClick();
    static void DefinirBuscaCEST(std::function<QString()> Buscar);
    QWidget* tbsPartilha = nullptr;
    QWidget* tbsIPIDevolvido = nullptr;
    QWidget* tbsII = nullptr;
    // The line's value fields by column (NFSI_QUANTIDADE, NFSI_VLRICMS, ...).
    QLineEdit* Campo(const QString& Coluna) const;

private:
    QLineEdit* Valor(QWidget* Pai, const QString& Coluna, int Casas, bool SomenteLeitura = false);
    QComboBox* Situacao(QWidget* Pai, const QString& Coluna, platform::db::MemoryTable& Lista,
                        std::function<void()> Alterado);
    void MontarTela();
    void ValorEditado(const QString& Coluna, QLineEdit* Editor);
    void Fechar(bool AlterouExistente);
    void AtualizarNaturezas(bool Cofins);
    void AtualizarPainelMono();
    void DesligarFiltroGrade();
    QLineEdit* Texto(QWidget* Pai, const QString& Coluna, int Limite);
    void MontarAbasComplementares(const std::function<void(QGridLayout*, QWidget*, const QString&,
                                                           int, QWidget*, int)>& Campo);

    std::unique_ptr<TEdicaoItemNFSaida> FEdicao;
    QCompleter* FCompletadorCFOP = nullptr;
    QStandardItemModel* FModeloCFOP = nullptr;
    TRascunhoNFSaidaFireDAC& FRascunho;
    std::function<void()> FRecalcularNota;
    std::function<void(bool)> FAoFechar;
    QString FDefinicao;
    bool FExibindo = false;
    struct TCampoItem {
        QLineEdit* Editor;
        QString Coluna;
        int Casas;
    };
    QVector<TCampoItem> FCampos;
    QVector<QPair<QLineEdit*, QString>> FTextos;
    struct TSituacao {
        QComboBox* Combo;
        QString Coluna;
    };
    QVector<TSituacao> FSituacoes;
    QString FCSTNaturezasPIS, FCSTNaturezasCofins;
    platform::db::MemoryTable FNaturezasPIS, FNaturezasCOFINS;
    platform::db::MemoryTable FANPs, FUFs;
    platform::db::MemoryTable FUnidades, FOrigens, FCSTs, FCSOSNs, FIPIs, FPISs, FCOFINSs;
};

inline const QString kTituloItemNFSaida =
    QString::fromUtf8("Cadastro de Item da Nota Fiscal de Saída");

}  // namespace invoicing
