#pragma once

#include <QString>

#include "platform/os/registry.h"

namespace framework {

// The per-user preferences of backoffice in the registry, under kChaveBase or, in pilot
// mode, under its sub-key "Pilotos\<folder name>". Every access opens the key (creating
// it), reads or writes, and closes it; registry failures are silent (an empty text or 0 on
// reading, nothing on writing).
class TConfigRegistro : public platform::os::TRegistry {
public:
    static inline const QString kChaveBase =
        QStringLiteral("\\SOFTWARE\\Morlan\\Davudezoz Ovodivire");
    static inline const QString kChaveInternacional =
        QStringLiteral("\\Control Panel\\International");

    // Pilot mode for the rest of the process: the sub-key is named after the last component
    // of the folder. An empty name raises std::invalid_argument "Informe a pasta do piloto.".
    void IsolarPreferenciasDoPiloto(const QString& pasta);
    bool ModoPiloto() const { return !FChavePiloto.isEmpty(); }
    // The key the values live in now.
    QString Chave() const { return ModoPiloto() ? FChavePiloto : kChaveBase; }

    QString UltimoUsuario();
    void SetUltimoUsuario(const QString& valor);
    int UltimaEmpresa();  // 0 when missing or not an integer
    void SetUltimaEmpresa(int valor);
    void SetDiretorioInstalacao(const QString& valor);
    void SetVersaoAplicativo(const QString& valor);
    void SetCaminhoPadrao(const QString& valor);

    // Outside pilot mode, writes the Brazilian formats into "\Control Panel\International"
    // when that key exists (it is never created). Then sets the program's own formats
    // (platform::base::FormatSettings()) to decimal ',', thousands '.', "dd/MM/yyyy" and the
    // Portuguese day and month names.
    void ConfigurarComputadorPadraoBrasil();

private:
    QString LerTexto(const QString& nome);
    void GravarTexto(const QString& nome, const QString& valor);

    QString FChavePiloto;
};

// The registry preferences of the process, created on first use.
TConfigRegistro& ConfigRegistro();

}  // namespace framework
