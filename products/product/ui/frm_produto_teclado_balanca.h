#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"

#include <QVector>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace products {

// "Configurar teclado da balança": the 64 quick keys of the scales as buttons, each showing
// the scale product bound to it; a key is bound or freed through its panel, and the whole
// keyboard cleared or numbered over the scale products by description.
class TfrmProdutoTecladoBalanca : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    // One key button: the key (1-64), its index and the product bound (0: free).
    struct TProduto {
        int Codigo = 0;
        QString Descricao;
        int Tecla = 0;
        int Item = 0;
    };

    explicit TfrmProdutoTecladoBalanca(QWidget* parent = nullptr,
                                       const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmProdutoTecladoBalanca() override;

    const QVector<TProduto>& Teclas() const { return FTeclas; }
    QPushButton* Botao(int Tecla) const;
    int TeclaAtual() const { return FTeclaAtual; }

    void ClicarTecla(int Tecla);
    void Assinalar();
    void LimparTeclado();
    void GerarTeclado();

    QGroupBox* pnlConfigurarTecla = nullptr;
    QComboBox* edtProduto = nullptr;
    QPushButton* btAssinalar = nullptr;
    QPushButton* btCancelarTecla = nullptr;
    QPushButton* btLimparTeclado = nullptr;
    QPushButton* btGerarTeclado = nullptr;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    // Reads the scale products again and rebuilds the keys; false (error shown) on failure.
    bool Recarregar();
    void MontarTeclado();
    // The product chosen in the lookup (0: none).
    int ProdutoEscolhido() const;

    QString FDefinicao;
    QVector<TProduto> FTeclas;
    struct TProdutoBalanca {
        int Codigo;
        QString Descricao;
        int Tecla;
    };
    QVector<TProdutoBalanca> FProdutos;
    QVector<QPushButton*> FBotoes;
    QButtonGroup* btgTeclado = nullptr;
    int FTeclaAtual = 0;
};

namespace mensagens_teclado_balanca {
inline const QString kTitulo = QStringLiteral("Configurar teclado da balança");
inline const QString kPerguntaLimpar = QStringLiteral(
    "Deseja realmente limpar o teclado configurado, está ação não pode ser "
    "desfeita?");
inline const QString kPerguntaGerar = QStringLiteral(
    "Esta opção criará um teclado apartir do seu cadastro de produtos sobrepondo "
    "o teclado atual, deseja continuar?");
inline const QString kTituloPergunta = QStringLiteral("Limpar teclado");
}  // namespace mensagens_teclado_balanca

}  // namespace products
