#pragma once

#include <functional>
#include <vector>

#include "framework/forms/ui/frm_basica_seletor.h"
#include "invoicing/rules/core/devolucao.h"

class QLabel;
class QTableWidget;

namespace invoicing {

inline const QString kTituloItensDevolucao = QStringLiteral("Itens da devolução");

// "Itens da devolução": the lines of the origin document, each ticked ("Devolver") with the
// quantity to return within its balance (the balance by default); the total of a ticked line
// follows its quantity. Nothing is written: the chosen lines come back with their shares of the
// origin's discount, freight, insurance and other costs.
class TfrmNFSaidaSelecionarItensDevolucao : public framework::TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmNFSaidaSelecionarItensDevolucao(QWidget* parent = nullptr);

    // True with the chosen lines after a confirmation. `exibir` shows the window (tests drive
    // it).
    static bool Selecionar(
        QWidget* Owner, const QString& Chave, const std::vector<TItemOrigemDevolucao>& Itens,
        std::vector<TItemSelecionadoDevolucao>& Selecionados,
        const std::function<int(TfrmNFSaidaSelecionarItensDevolucao&)>& exibir = {});

    void Carregar(const QString& Chave, const std::vector<TItemOrigemDevolucao>& Itens);
    const std::vector<TItemSelecionadoDevolucao>& Selecionados() const { return FSelecionados; }

    // The grid's columns.
    enum TColuna {
        cMarcado,
        cNumero,
        cDescricao,
        cUnidade,
        cOriginal,
        cSaldo,
        cQuantidade,
        cUnitario,
        cTotal,
        kColunas
    };

    QLabel* lbInstrucao = nullptr;
    QLabel* lbOrigem = nullptr;
    QTableWidget* grdItens = nullptr;

protected:
    // "ConfirmarItensClick": every ticked line within its balance, at least one.
    void btConfirmaClick() override;

private:
    void AtualizarTotal(int linha);
    bool Quantidade(int linha, Currency& quantidade) const;

    std::vector<TItemOrigemDevolucao> FOrigem;
    std::vector<TItemSelecionadoDevolucao> FSelecionados;
    bool FCarregando = false;
};

}  // namespace invoicing
