#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <functional>

class QLabel;

namespace products {

// "Fechamento da rotina de açougue": shows the routine, asks whether to update the products'
// costs and whether to process it, then closes the routine. A failure is shown and the dialog
// closes with Cancel; "No" to processing leaves it open.
class TfrmRotinaAcougueFechamento : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    // Processar: the closing (number, cost update); the program's runs ProcessarRotinaAcougue
    // with the logged-in user's name and this computer's name.
    using TProcessar = std::function<void(int Numero, bool AtualizarCusto)>;

    TfrmRotinaAcougueFechamento(int Numero, const QString& Descricao, double Quantidade,
                                TProcessar Processar, QWidget* parent = nullptr);
    // Opens the dialog modally over the active window; answers whether the routine closed.
    static bool Executar(int Numero, const QString& Descricao, double Quantidade);

    QLabel* lbRotina = nullptr;
    QLabel* lbDescricao = nullptr;
    QLabel* lbQuantidade = nullptr;

protected:
    void btConfirmaClick() override;

private:
    int FNumero = 0;
    QString FDescricao;
    double FQuantidade = 0;
    TProcessar FProcessar;
};

namespace mensagens_fechamento_rotina {
inline const QString kTitulo = QString::fromUtf8("Fechamento da rotina de açougue");
inline const QString kAtualizarCusto =
    QStringLiteral("Deseja atualizar o custo no cadastro de produtos?");
inline const QString kProcessar = QStringLiteral("Deseja processar a rotina de desmembramento?");
inline const QString kErro = QStringLiteral(
    "Erro ao processar o desmembramento. Confira a situação da rotina antes de repetir.");
}  // namespace mensagens_fechamento_rotina

}  // namespace products
