// dbbackup's start, run as a process: a copy of the program in a folder of its own, with the
// config.ini beside it. Both failures end the program with their text before any window.
#include "testsupport/programa_teste.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using testsupport::ProgramaTeste;

TEST(InicioDbbackup, SemBancoOuSemConexaoEncerraAntesDeQualquerJanela) {
    const struct {
        QString caminho;
        QString texto;
    } casos[] = {
        {QString(), QString::fromUtf8("Banco de dados não configurado!")},
        {QDir::temp().filePath(QStringLiteral("nao-existe-dbbackup.fdb")),
         QString::fromUtf8("Não foi possível conectar ao Banco de dados: ")},
    };
    for (const auto& caso : casos) {
        ProgramaTeste programa(QStringLiteral(DBBACKUP_PROGRAMA));
        platform::db::ConnectionParams p;
        p.database = caso.caminho;
        programa.Configurar(p);
        const ProgramaTeste::Saida s = programa.Executar({});
        EXPECT_EQ(s.codigo, 1) << caso.caminho.toStdString();
        EXPECT_TRUE(s.erro.contains(caso.texto)) << s.erro.toStdString();
    }
}

}  // namespace
