#pragma once

// What the CIOT register tab's files share: the payment captions and the labelled fields.
#include <QString>
#include <exception>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace transport::campos_cadastro_ciot {

inline const QString kPagamentoAPrazo = QStringLiteral("Pagamento a prazo");
inline const QString kValorPagamento = QStringLiteral("Valor do pagamento");
inline const QString kTotalParcelas = QStringLiteral("Total das parcelas");

// A label naming the field.
QLabel* Rotulo(const QString& texto, QWidget* campo, QWidget* pai);
// A line editor of the length.
QLineEdit* Texto(QWidget* pai, int tamanho);
// The label and the field in the grid's pair of columns of the row.
void AdicionarCampo(QGridLayout* g, int linha, int coluna, const QString& rotulo, QWidget* campo,
                    QWidget* pai, int largura = 1);
// Shows or hides an editor with the label that names it.
void ExibirComRotulo(QWidget* campo, bool visivel);
// The text of a failure for the notice.
QString Mensagem(const std::exception& e);

}  // namespace transport::campos_cadastro_ciot
