/*
 * Builds one record line from a table that ties field names to members of a sample struct and
 * checks its exact text. The line is then added to the writer, split again and matched against the
 * table's names, and a default struct shows what empty values write.
 */
#include "tools/sped/txt/core/layout_registro.h"

#include <gtest/gtest.h>

#include <QDate>

#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped {
namespace {

struct RegistroExemplo {
    QString COD;
    int IND = 0;
    TDateTime DT = 0;
    double QTD = 0;
    platform::base::Currency VL;
    NumeroOpcional ALIQ;
    NumeroOpcional PERC;
};

// The table's order is the order on the line, after the record code. The trailing number is a
// width or a decimal count: IND 1 with 2 gives 01, QTD 1.5 with 3 gives 1,500.
LayoutRegistro<RegistroExemplo> Layout() {
    using C = Campos<RegistroExemplo>;
    return {QStringLiteral("X100"),
            {C::Texto("COD", &RegistroExemplo::COD), C::Inteiro("IND", &RegistroExemplo::IND, 2),
             C::Data("DT", &RegistroExemplo::DT), C::Decimais("QTD", &RegistroExemplo::QTD, 3),
             C::Numero("VL", &RegistroExemplo::VL), C::Valor("ALIQ", &RegistroExemplo::ALIQ),
             C::ValorDecimais("PERC", &RegistroExemplo::PERC, 4),
             C::Texto("FIXO", [](const RegistroExemplo&) { return QStringLiteral("F"); })}};
}

TEST(LayoutRegistro, UmaLinhaPorTabelaDeCampos) {
    TFxTXTClass w;
    w.SetDelimitador(QStringLiteral("|"));
    w.SetTrimString(true);
    w.SetCurMascara(QStringLiteral("#0.00"));
    RegistroExemplo r;
    // The delimiter inside the value is dropped and the outer spaces trimmed, leaving AB.
    r.COD = QStringLiteral(" A|B ");
    r.IND = 1;
    r.DT = platform::base::DateToTDateTime(QDate(2024, 2, 29));
    r.QTD = 1.5;
    // Raw units are ten-thousandths: 123456 is 12.3456, which the mask rounds to 12,35.
    r.VL = platform::base::Currency::FromRaw(123456);
    r.ALIQ = 18.0;
    auto layout = Layout();
    QString linha = MontaLinha(w, layout, r);
    EXPECT_EQ(linha, QStringLiteral("|X100|AB|01|29022024|1,500|12,35|18,00||F"));
    w.Add(linha);
    EXPECT_EQ(w.LinhasDoRegistro(QStringLiteral("X100")), 1);

    // The line reads back field by field under the table's names.
    QStringList campos = testing::CamposDaLinha(w.Conteudo().first());
    QStringList nomes = layout.NomesCampos();
    ASSERT_EQ(campos.size(), nomes.size());
    EXPECT_EQ(campos[nomes.indexOf("DT")], QStringLiteral("29022024"));
    EXPECT_EQ(campos[nomes.indexOf("PERC")], QString());

    RegistroExemplo vazio;
    // Zero integers, decimals and currency are written, while a zero date and unassigned optionals
    // leave their fields empty.
    EXPECT_EQ(MontaLinha(w, layout, vazio), QStringLiteral("|X100||00||0,000|0,00|||F"));
}

}  // namespace
}  // namespace tools::sped
