// shortcutcfg's start, run as a process: a copy of the program in a folder of its own, with
// the config.ini beside it.
#include "testsupport/programa_teste.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Without its database the program ends with the connection's text, before any window.
TEST(InicioShortcutcfg, BancoInalcancavelEncerraComOErro) {
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-shortcutcfg.fdb"));
    testsupport::ProgramaTeste programa(QStringLiteral(SHORTCUTCFG_PROGRAMA));
    programa.Configurar(p, QString());
    const testsupport::ProgramaTeste::Saida s = programa.Executar({});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.erro.contains(
        QString::fromUtf8("Ocorreu o seguinte erro ao tentar conectar o Banco de dados: ")))
        << s.erro.toStdString();
}

}  // namespace
