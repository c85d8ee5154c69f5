#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QString>
#include <QVector>
#include <functional>

namespace products {

// A product of the mix as the workbook lists it.
struct TItemMixExcel {
    int Codigo = 0;
    QString Descricao;
    QString Unidade;
};

// TB_MIX_EXCEL, shared by every user: the mix in the view's order (description, then code),
// and its additions and removals, each in a transaction of its own.
class TMixExcelFireDAC {
public:
    explicit TMixExcelFireDAC(const QString& Definicao = framework::kDefinicaoConexao)
        : FDefinicao(Definicao) {}
    QVector<TItemMixExcel> Listar() const;
    // False when the product already is in the mix (nothing changes).
    bool Adicionar(int Codigo) const;
    void Remover(int Codigo) const;

private:
    QString FDefinicao;
};

// The password that protects the workbook's sheet: the installation setting
// "planilha_mix_senha" (environment BACKOFFICE_PLANILHA_MIX_SENHA), else the shipped default.
QString SenhaProtecaoPlanilhaMix();

// Writes the order workbook: sheet "Mercadorias" with the header CODIGO, DESCRICAO, UNIDADE,
// QUANTIDADE, one row per product with the quantity 0 in the only unlocked cell, Arial 10,
// rows 18 high and centred, the header grey (C0C0C0), bold, 12, and the sheet protected with
// the password. The file is written beside the target and replaces it only when complete.
// Progresso gets the row written and the count. Raises EErro with the reason on failure.
void GravarPlanilhaMix(const QVector<TItemMixExcel>& Itens, const QString& Arquivo,
                       const QString& Senha, const std::function<void(int, int)>& Progresso = {});

inline const QString kProdutoJaAdicionado = QString::fromUtf8("Produto já foi adicionado a lista.");

}  // namespace products
