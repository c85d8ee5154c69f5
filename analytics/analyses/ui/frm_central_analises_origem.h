#pragma once

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <functional>

#include "analytics/analyses/core/origem_analise.h"
#include "framework/forms/ui/frm_basico.h"

namespace analytics {

// Reads one source document on its own thread with copies of its inputs; cancelled through
// the thread's interruption flag. It never touches a window or the message service: the
// window collects Documento or Erro after the thread has finished.
class TLeituraOrigemAnalise : public QThread {
public:
    TLeituraOrigemAnalise(const QString& Conexao, const TPermissoesAnalise& Permissoes,
                          const TChaveDocumentoAnalise& Chave, const QString& Conjunto);

    TDocumentoOrigemAnalise Documento;
    QString Erro;  // empty when the read succeeded

protected:
    void run() override;

private:
    QString FConexao;
    QString FConjunto;
    TPermissoesAnalise FPermissoes;
    TChaveDocumentoAnalise FChave;
};

// The rights of the logged-in user, read again at each refresh.
using TFontePermissoesAnalise = std::function<TPermissoesAnalise()>;
// The session user's rights through the framework.
TPermissoesAnalise PermissoesUsuarioSessaoAnalise();

// "Consulta da origem": the current data of a source document, read-only, with its header
// fields and, for coupons, sales and notes, its items.
class TfrmCentralAnalisesOrigem : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmCentralAnalisesOrigem(
        QWidget* parent = nullptr,
        TFontePermissoesAnalise Permissoes = &PermissoesUsuarioSessaoAnalise);
    ~TfrmCentralAnalisesOrigem() override;

    // Raises the refusal of VerificarOrigemPermitida; keeps the four values.
    void Configurar(const QString& Conexao, const QString& Conjunto,
                    const TPermissoesAnalise& Permissoes, const TChaveDocumentoAnalise& Chave);

    QLabel* lbTitulo = nullptr;
    QLabel* lbContexto = nullptr;
    QLabel* lbEstado = nullptr;
    QTabWidget* Paginas = nullptr;
    QWidget* tabDocumento = nullptr;
    QWidget* tabItens = nullptr;
    QTableWidget* gridCampos = nullptr;
    QTableWidget* gridItens = nullptr;
    QAction* AcaoFechar = nullptr;
    QAction* AcaoAtualizar = nullptr;
    QAction* AcaoCancelar = nullptr;
    QTimer* Relogio = nullptr;

    bool Lendo() const { return FLeitura != nullptr; }

public slots:
    void AtualizarClick();
    void CancelarClick();
    void FecharClick();
    void RelogioTimer();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void AtualizarAcoes();
    void MostrarDocumento();
    void Limpar();

    TFontePermissoesAnalise FFontePermissoes;
    QString FConexao;
    QString FConjunto;
    TChaveDocumentoAnalise FChave;
    TDocumentoOrigemAnalise FDocumento;
    TLeituraOrigemAnalise* FLeitura = nullptr;
    bool FFecharDepois = false;
};

}  // namespace analytics
