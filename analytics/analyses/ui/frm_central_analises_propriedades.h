#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "analytics/analyses/core/visoes_analise.h"
#include "framework/forms/ui/frm_basico.h"

namespace analytics {

// "Propriedades da visão": sharing the definition (owner with the sharing right only) and the
// revision history, from which a personal copy of a revision can be started.
class TfrmCentralAnalisesPropriedades : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmCentralAnalisesPropriedades(QWidget* parent = nullptr);

    void Configurar(const TVisaoAnalise& Visao, std::shared_ptr<IAcessoVisoesAnalise> Repositorio,
                    bool Historico, const TPermissoesAnalise& Permissoes);
    // The copy to edit when the dialog closed with OK.
    const TVisaoAnalise& Copia() const { return FCopia; }

    QTabWidget* Paginas = nullptr;
    QWidget* tabAcesso = nullptr;
    QWidget* tabHistorico = nullptr;
    QComboBox* cbUsuario = nullptr;
    QComboBox* cbPapel = nullptr;
    QPushButton* btAplicarAcesso = nullptr;
    QLabel* lbOrientacao = nullptr;
    QListWidget* lsRevisoes = nullptr;
    QPlainTextEdit* edResumoRevisao = nullptr;
    QPushButton* btCopiarRevisao = nullptr;
    QPushButton* btFechar = nullptr;

public slots:
    void UsuarioAlterado();
    void AplicarAcessoClick();
    void RevisaoAlterada();
    void CopiarRevisaoClick();

private:
    void CarregarUsuarios();
    // The definition of the chosen revision when it is valid and the user may copy it.
    bool RevisaoCopiavel(TDefinicaoAnalise& Definicao, QString& Problema) const;

    std::shared_ptr<IAcessoVisoesAnalise> FRepositorio;
    TVisaoAnalise FVisao;
    TPermissoesAnalise FPermissoes;
    QVector<TDestinatarioAnalise> FDestinatarios;
    QVector<TRevisaoVisaoAnalise> FRevisoes;
    TVisaoAnalise FCopia;
};

}  // namespace analytics
