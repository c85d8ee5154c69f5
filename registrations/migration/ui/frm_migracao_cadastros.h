#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"
#include "registrations/migration/core/importacao_migracao.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform::ui {
class TGradeDados;
}

namespace framework {
class TRegistroComandos;
}

namespace registrations {

// "Migração de Cadastros": choose the kind, generate a template (optionally with the current
// registrations), choose a filled workbook, validate it (error list and preview) and import
// it. One window per main window.
class TfrmMigracaoCadastros : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmMigracaoCadastros(QWidget* parent = nullptr);
    ~TfrmMigracaoCadastros() override;

    // The open window brought forward, or (within the tab limit) a new one with the user's
    // nickname and the dependencies.
    static TfrmMigracaoCadastros* Abrir(QWidget* Dono, const QString& Usuario,
                                        const TDependenciasMigracao& Dependencias);

    // The user written into stock movements and the database side (Abrir's step).
    void Configurar(const QString& Usuario, const TDependenciasMigracao& Dependencias);
    void CarregarArquivo(const QString& Arquivo);
    bool ValidarPlanilha(QString& Erro);
    bool ImportarPlanilha(QString& Erro);

    TMigracaoTipo Tipo() const;
    QString Arquivo() const { return FArquivo; }
    bool Validado() const { return FValidado; }
    int QuantidadeNovos() const { return FQuantidadeNovos; }
    int QuantidadeAtualizados() const { return FQuantidadeAtualizados; }
    int QuantidadeIgnorados() const { return FQuantidadeIgnorados; }

    QComboBox* cbTipo = nullptr;
    QPushButton* btnModelo = nullptr;
    QPushButton* btnArquivo = nullptr;
    QPushButton* btnValidar = nullptr;
    QCheckBox* ckGerarCadastroAtual = nullptr;
    QCheckBox* ckAtualizarCadastros = nullptr;
    QCheckBox* ckAtualizarEstoque = nullptr;
    QLabel* lblArquivo = nullptr;
    QPlainTextEdit* memResumo = nullptr;
    platform::db::MemoryTable tbErros;
    platform::ui::TGradeDados* gridErros = nullptr;

    void cbTipoChange();
    void btnModeloClick();
    void btnArquivoClick();
    void btnValidarClick();
    void ckOpcoesImportacaoClick();

protected:
    void btConfirmaClick() override;
    void btCancelaClick() override;
    // The open dialog ("Planilhas Excel (*.xlsx)"); false when cancelled.
    virtual bool EscolherArquivo(QString& Arquivo);
    // The save dialog with the proposed name, asking before overwriting; false when
    // cancelled.
    virtual bool EscolherDestinoModelo(const QString& Proposto, QString& Arquivo);

private:
    void AtualizarControles();
    void LimparResultado();
    void ValidarArquivo();
    void ExibirPrevisao();
    void ConcluirImportacao(const TResultadoImportacaoPlanilha& Resultado, const QString& Erro);
    void AdicionarErro(int Linha, const QString& Campo, const QString& Valor,
                       const QString& Mensagem);
    void GerarModelo();

    QString FArquivo;
    QString FUsuario;
    TDependenciasMigracao FDependencias;
    std::unique_ptr<TPlanilhaMigracao> FLinhas;
    bool FValidado = false;
    int FQuantidadeNovos = 0;
    int FQuantidadeAtualizados = 0;
    int FQuantidadeIgnorados = 0;
};

// Offers the window to the menu ("BtnMigradorCadastros"), composed on the program's
// connection with the customer setting [CLIENTES] ValidarCadastro.
void RegistrarTelasMigracao(framework::TRegistroComandos& Comandos);

}  // namespace registrations
