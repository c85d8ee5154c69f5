#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace purchasing {

// "Montar cotação": the purchase suggestion of the last months, the user typing the quantity
// to ask for each product; the products with a quantity become a new quotation
// "COTACAO AUTOMATICA" dated today. The selected product's last purchases and sales are shown
// below.
class TfrmCotacaoMontar : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCotacaoMontar(QWidget* parent = nullptr,
                               const QString& Definicao = framework::kDefinicaoConexao);
    void Abrir();
    bool SalvarRascunho();
    int CodigoGravado() const { return FCodigoGravado; }

    // The months typed: from 1 to 12 the suggestion is reloaded; otherwise the previous value
    // and suggestion stay and the validation text is shown. Answers whether it was taken.
    bool DefinirMeses(int Meses);
    // The row's typed values, checked as a row is posted (EDatabaseError with the reason,
    // nothing changed).
    void AlterarLinha(int Linha, double Pedido, double Embalagem, const QString& Unidade);
    // The histories of the current row (or none).
    void LinhaAtual();

    QSpinBox* edtMesesAnalise = nullptr;
    QLabel* lblTotalItens = nullptr;
    QTableWidget* gridSugestao = nullptr;
    QGroupBox* gbxUltimasCompras = nullptr;
    QTabWidget* pgHistorico = nullptr;
    QTableWidget* gridUltimasCompras = nullptr;
    QTableWidget* gridUltimasVendas = nullptr;
    QLabel* lblEstoque = nullptr;
    platform::db::MemoryTable cdsCotacao, Unidades, qryUltimasCompras, qryUltimasVendas;

private:
    void CarregarSugestao(int Meses);
    void ExibirLinha(int Linha);
    void ExibirRegistro(int Linha, int Registro);
    QString FDefinicao;
    bool FCarregando = false;
    int FMeses = 1;
    int FCodigoGravado = 0;
};

namespace mensagens_montagem_cotacao {
inline const QString kMesesInvalidos =
    QString::fromUtf8("Quantidade de meses digitado inválido, digite um valor entre 1 e 12.");
inline const QString kNenhumaMercadoria =
    QString::fromUtf8("Nenhuma mercadoria se enquadra na sugestão de compra para o período.");
inline const QString kPedidoNegativo =
    QString::fromUtf8("A quantidade pedida deve ser maior ou igual a 0(zero).");
inline const QString kUnidade = QStringLiteral("Informe a unidade.");
inline const QString kEmbalagem =
    QString::fromUtf8("A quantidade da embalagem deve ser maior que 0(zero)");
inline const QString kDigiteQuantidade =
    QString::fromUtf8("Digite a quantidade pedida de ao menos um item para continuar.");
inline const QString kCriar =
    QString::fromUtf8("Deseja criar a cotação a partir dos itens digitados?");
inline const QString kDescricaoAutomatica = QStringLiteral("COTACAO AUTOMATICA");
}  // namespace mensagens_montagem_cotacao

}  // namespace purchasing
