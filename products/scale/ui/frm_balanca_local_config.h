#pragma once

#include "framework/forms/ui/frm_basico.h"

class QButtonGroup;
class QComboBox;
class QSpinBox;

namespace products {

// "Configuração da balança": the serial scale of this workstation, kept in balanca.cfg
// beside the program; opens with the file's values and replaces the file on confirm.
class TfrmBalancaLocalConfig : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmBalancaLocalConfig(QWidget* parent = nullptr);
    // The file the dialog reads and writes (tests point it elsewhere before it opens).
    static void DefinirArquivo(const QString& Arquivo);
    static QString Arquivo();

    QComboBox* cbxModelo = nullptr;
    QComboBox* cbxPorta = nullptr;
    QComboBox* cbxVelocidade = nullptr;
    QSpinBox* edtTimeout = nullptr;
    QButtonGroup* rgDataBits = nullptr;
    QButtonGroup* rgStopBits = nullptr;
    QButtonGroup* rgParidade = nullptr;
    QButtonGroup* rgControleFluxo = nullptr;

protected:
    void btConfirmaClick() override;
};

namespace mensagens_config_balanca {
inline const QString kTitulo = QString::fromUtf8("Configuração da balança");
inline const QString kTituloGravar = QString::fromUtf8("Gravar configurações");
inline const QString kPerguntaGravar =
    QString::fromUtf8("Deseja realmente gravar as configurações informadas?");
inline const QString kGravadas = QString::fromUtf8("configurações gravadas com sucesso!");
}  // namespace mensagens_config_balanca

}  // namespace products
