// The back-office program's start-up as it runs, for its own test, built with the tests only
// and never shipped: once the login window is on screen, the NF-e event codes are read
// through the fiscal core's registry, as a DF-e distribution answer reads them, and printed;
// the login is then cancelled, which ends the program. The exit code is 0 only when the
// program reached the login, ended normally and every code read as itself (an unknown code as
// unmapped).
#include "apps/backoffice/programa_backoffice.h"
#include "dfe/codes/core/conversao.h"
#include "framework/app/ui/programa_principal.h"
#include "framework/login/ui/frm_entrar_sistema.h"

#include <QPushButton>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QStringList lidos;
    bool login = false;
    const int codigo =
        backoffice::ExecutarBackoffice(argc, argv, [&](framework::TProgramaPrincipal& programa) {
            programa.AoExibirEntrada = [&](framework::TfrmEntrarSistema& janela) {
                login = true;
                for (const char* evento : {"110111", "110110", "210210", "123456"}) {
                    bool ok = false;
                    const dfe::TFxTipoEvento tipo = dfe::StrToTpEventoDFe(
                        ok, QString::fromLatin1(evento), QStringLiteral("NFe"));
                    lidos << QString::fromLatin1(evento) + QLatin1Char('=') +
                                 dfe::TipoEventoToStr(tipo);
                }
                janela.btCancela->click();
            };
        });
    const QString texto = lidos.join(QLatin1Char(' '));
    std::printf("%s\n", qUtf8Printable(texto));
    const bool certos =
        texto == QLatin1String("110111=110111 110110=110110 210210=210210 123456=-99999");
    return codigo == 0 && login && certos ? 0 : 1;
}
