#pragma once

#include <QPointer>
#include <cstdint>

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

class QAction;

namespace transport {

// "Operações de Transporte (CIOT)": every CIOT transport operation of the company, from which
// the user opens an operation's tab (new, to edit, or to declare it), settles a pending attempt
// by the operator's answer or by his own check of the operator's portal, and cancels or closes
// a confirmed CIOT. Operations are never deleted here. The rights are those of the MDF-e menu
// item; each is checked again where its command runs.
class TfrmCIOTManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCIOTManutencao(QWidget* parent = nullptr);
    ~TfrmCIOTManutencao() override;

    // The menu's opening: a fresh set of CIOT services from the composition root.
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    // Opens with these services (the delete right and the export never allowed) and lists.
    void AbrirComDependencias(framework::TPermissoesCadastroSimples Permissoes,
                              const TDependenciasCIOT& Dependencias);

    void NovoClick();
    void EditarClick();
    void ExcluirClick() {}
    void AtualizarClick();
    void AtualizarAcoes();
    void DeclararClick();
    void ConsultarClick();
    void EncerrarTentativaClick();
    void CancelarCIOTClick();
    void EncerrarCIOTClick();

    // The embedded operation tab, null while the list is shown.
    TfrmCIOTCadastro* Ficha() const { return FFicha.data(); }
    // The current row's operation, 0 without one.
    std::int64_t OperacaoAtual() const;

    QAction* btnDeclarar = nullptr;
    QAction* btnConsultar = nullptr;
    QAction* btnEncerrarTentativa = nullptr;
    QAction* btnCancelarCIOT = nullptr;
    QAction* btnEncerrarCIOT = nullptr;

private:
    void AbrirFicha(const TRascunhoCIOT& Rascunho, bool Declarar);
    void FecharFicha();
    void EnviarEvento(TAcaoEnvioCIOT Acao);
    // Lists again and makes the operation the current row.
    void Recarregar(std::int64_t Operacao);
    bool PodeEditar() const;
    bool PodeIncluir() const;

    TDependenciasCIOT FDependencias;
    QPointer<TfrmCIOTCadastro> FFicha;
    bool FDestruindo = false;
};

inline const QString kMenuCIOT = QStringLiteral("btnMDFe");

}  // namespace transport
