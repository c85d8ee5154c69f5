#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/nfeimport/wizard/core/regras_assistente.h"

#include <QHash>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace tools::nfeimport {

struct TCabecalhoNotaImportada;
class TdtmConexao;
class TItensNotaImportacao;
class TLeituraNFeImportacao;

// "Assistente de importação de Nota Fiscal Eletrônica": the five pages that take one supplier
// NF-e from its XML to an open purchase entry: the file and its header, the supplier, the
// items tied to products, the installments and the import.
class TfrmPrincipal : public framework::TfrmBasico {
    Q_OBJECT
public:
    TfrmPrincipal(TdtmConexao& dtm, TItensNotaImportacao& itens, TLeituraNFeImportacao& leitura,
                  const QString& pastaPrograma, QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    // The XML file chosen by the user (empty: none), the received document's XML, and the
    // item dialog: replaceable by the tests' own.
    std::function<QString()> EscolherArquivo;
    std::function<QString()> EscolherDocumento;
    std::function<void()> AbrirItens;

    TPaginaAssistente Pagina() const { return pagina_; }
    void MostrarPagina(TPaginaAssistente pagina);
    void Avancar();
    void Voltar();
    void Procurar();
    void Pesquisar();
    // "Situação...": the loaded note's status at the supplier's state, shown in the panel.
    void ConsultarSituacao();
    // Page 4: a due date typed for an installment row.
    bool AlterarVencimento(int linha, const QDate& data);

    QStackedWidget* pcPaginas = nullptr;
    QLabel* lbSituacao = nullptr;
    QLabel *lbPasso = nullptr, *lbPainelFornecedor = nullptr, *lbItens = nullptr,
           *lbTotalDuplicatas = nullptr, *lbConferencia = nullptr;
    QLineEdit* edArquivo = nullptr;
    QDateTimeEdit* edDataEntrada = nullptr;
    QComboBox* cbNatureza = nullptr;
    QCheckBox* ckDataAtual = nullptr;
    QHash<QString, QLineEdit*> Campos;  // the read-only values of pages 1 and 2 by name
    QTableWidget *gdItens = nullptr, *gdDuplicatas = nullptr;
    QPushButton *btLimparEntrada = nullptr, *btAgoraEntrada = nullptr, *btHojeEntrada = nullptr;
    QPushButton* btSituacao = nullptr;
    QPushButton *btProcurar = nullptr, *btPesquisar = nullptr, *btAlterarItens = nullptr,
                *btVoltar = nullptr, *btAvancar = nullptr, *btCancelar = nullptr;

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    void Montar();
    void Limpar();
    void Exibir();
    void ExibirItens();
    void ExibirDuplicatas();
    void FalhaLeitura(const QString& mensagem);
    bool VerificarArquivo();
    bool VerificarFornecedor();
    bool VerificarProdutos();
    void Importar();
    // Closes the entry just written; false (warning shown) when it stays open.
    bool FecharNota(const TCabecalhoNotaImportada& cabecalho);

    TdtmConexao& dtm_;
    TItensNotaImportacao& itens_;
    TLeituraNFeImportacao& leitura_;
    QString pastaPrograma_;
    TPaginaAssistente pagina_ = TPaginaAssistente::Arquivo;
    bool notaCarregada_ = false;
    // This run's answer of the status query for the loaded note.
    std::optional<TSituacaoConsultada> situacao_;
    bool gravada_ = false;
};

}  // namespace tools::nfeimport
