#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "invoicing/editor/store/edicao_item_nfsaida.h"
#include "platform/db/memory_table.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace products {
class TfraSeletorProduto;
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

    std::unique_ptr<TEdicaoItemNFSaida> FEdicao;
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
    struct TSituacao {
        QComboBox* Combo;
        QString Coluna;
    };
    QVector<TSituacao> FSituacoes;
    platform::db::MemoryTable FUnidades, FOrigens, FCSTs, FCSOSNs, FIPIs, FPISs, FCOFINSs;
};

inline const QString kTituloItemNFSaida =
    QString::fromUtf8("Cadastro de Item da Nota Fiscal de Saída");

}  // namespace invoicing
