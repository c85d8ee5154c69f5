// The SINTEGRA file's records of the fiscal coupons: 60 (master, analytic, daily items and
// rates of the month) and 61 (notes of model 2 and the coupons without a fiscal printer).
#include <QFileInfo>
#include <QSaveFile>
#include "platform/base/text_encoding.h"
#include "tools/fiscalfiles/sintegra/core/registro_sintegra.h"
#include "tools/fiscalfiles/sintegra/core/sintegra.h"

namespace tools::sintegra {

namespace {

// Wraps an amount as a QVariant that still holds a Currency, so money can stand in the same value
// list as dates, texts and whole numbers without first becoming a double.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

// Turns a year and month into a date that NoPeriodo can compare. Unlike the findings passed to
// Check, a bad month is fatal: both 60R and 61R call this before their range checks, and the
// exception leaves the whole generation. Year 2026 with month 13 throws "'01/13/2026' não é uma
// data válida".
QDate TSintegra::PrimeiroDia(int ano, int mes) {
    // QDate does not roll an impossible month over into the next year. It yields an invalid date,
    // which the test below catches.
    const QDate d(ano, mes, 1);
    if (!d.isValid()) {
        throw ESintegraException(QStringLiteral("'%1/%2/%3' não é uma data válida")
                                     .arg(1, 2, 10, QLatin1Char('0'))
                                     .arg(mes, 2, 10, QLatin1Char('0'))
                                     .arg(ano, 4, 10, QLatin1Char('0')));
    }
    return d;
}

// Writes one block per reduction in the order 60M, 60A, 60D, 60I, and after the last block the 60R
// lines of the month. A finding does not hold back its record: the tests see a master total that
// does not add up reported and the 60M still written. The order of the calls to escrever is the
// order of the lines in this group.
void TSintegra::GerarRegistros60(const TEscrever& escrever) const {
    // Dereferenced without a null test, unlike the optional lists further down, so the reduction
    // list must exist here even when it is empty.
    const TCFReducaoLista& reducoes = *CFReducao();
    const QString progresso =
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("60M, 60A")});
    // Runs once for each group that names products, so an absent or empty product list is reported
    // repeatedly. One reduction with daily totals and items, plus a monthly summary, gives three
    // equal messages.
    const auto conferirProdutos = [this] {
        Check(Produto() && Produto()->Count() > 0,
              QStringLiteral("Produto: Nenhum Produto foi assinalado!"));
    };
    int posicao = 0;
    for (const ICFReducao& reducao : reducoes) {
        const TCFReducao& z = *reducao;
        // The counter is raised before it is passed, so progress runs from 1 to Count().
        NotificarProgresso(progresso, reducoes.Count(), ++posicao);
        const QString data = DataCurta(z.DataEmissao());
        // Arguments shared by the messages below, in the order of their placeholders: %3.3d takes
        // the sequence number and %s the date, giving "ECF: 001 Emissão: 28/12/2026".
        const QVariantList ecf{z.NumSequencial(), data};
        Check(z.DataEmissao().isValid(), QStringLiteral("CFReducao: Informe a Data de Emissão!"));
        Check(NoPeriodo(z.DataEmissao()),
              QStringLiteral("CFReducao: Data \"%s\" não corresponde ao período informado \"%s à "
                             "%s\"!"),
              {data, DataCurta(DataInicial()), DataCurta(DataFinal())});
        Check(z.NumSequencial(), 1, 999,
              QStringLiteral("CFReducao: Número sequencial do caixa inválido!"));
        Check(z.COOInicial(), 1, 999999,
              QStringLiteral("CFReducao: ECF: %3.3d Emissão: %s - COO Inicial inválido"), ecf);
        // Zero passes this range, but with an initial COO of 1 or more it is still reported by the
        // comparison that follows.
        Check(z.COOFinal(), 0, 999999,
              QStringLiteral("Redução: ECF: %3.3d Emissão: %s - COO Final inválido"), ecf);
        Check(z.COOFinal() >= z.COOInicial(),
              QStringLiteral("CFReduçao: ECF: %3.3d Emissão: %s - COO Final de dever ser maior ou "
                             "igual ao Inicial!"),
              ecf);
        Check(z.ContReducaoZ(), 1, 999999,
              QStringLiteral("CFReducao: ECF: %3.3d Emissão: %s - Contador de Redução Z inválido"),
              ecf);
        Check(z.ContReinicioOper(), 1, 999,
              QStringLiteral("CFReducao: ECF: %3.3d Emissão: %s - Contador de Reinicio de "
                             "Operacao inválido"),
              ecf);
        Check(z.VendaBruta() >= Currency(),
              QStringLiteral("CFReducao: ECF: %3.3d Emissão: %s - Venda Bruta deve ser maior ou "
                             "igual a 0(Zero)"),
              ecf);
        Check(z.GTFinal() >= Currency(),
              QStringLiteral("CFReducao: ECF: %3.3d Emissão: %s - Grande Total final deve ser "
                             "maior ou igual a 0(Zero)"),
              ecf);
        // The parts that must add up to the gross sale: the accumulated rates plus the six special
        // totals. Signs are kept, so a negative discount lowers the sum: 100 + 20 + 10 + 2.50 - 1
        // gives 131.50.
        const Currency soma = z.CFICMS()->TotalAcumulado() + z.ValorST() + z.ValorIsentas() +
                              z.ValorNTributadas() + z.ValorISS() + z.ValorCancelamentos() +
                              z.ValorDescontos();
        // The comparison is exact, with no tolerance for rounding. A gross sale of 131.51 against
        // parts of 131.50 is already a finding.
        Check(soma == z.VendaBruta(),
              QStringLiteral("CFICMS: ECF: %3.3d Emissão: %s - A soma dos analíticos difere do "
                             "valor informado no registro mestre!"),
              ecf);
        // Worked out once per reduction because the 60M line and the 60I lines of its items carry
        // the same model code; modECF comes out as "2D".
        const QString modelo = CodigoModeloDocumento(z.ModDocFiscal());
        // The values must stand in the order of the layout's fields. The empty QVariant at the end
        // fills the closing field, which the 60M test expects as 37 blanks.
        escrever(QStringLiteral("60"),
                 MontarRegistroSintegra(
                     LeiauteRegistro60M(),
                     {QStringLiteral("60M"), z.DataEmissao(), z.NumSerieEquip(), z.NumSequencial(),
                      modelo, z.COOInicial(), z.COOFinal(), z.ContReducaoZ(), z.ContReinicioOper(),
                      V(z.VendaBruta()), V(z.GTFinal()), QVariant()}));
        // The order of this table is the order of the special 60A lines, which come before those
        // of the tax rates. The codes are plain ASCII, so reading them as Latin-1 loses nothing.
        const std::pair<Currency, const char*> especiais[] = {
            {z.ValorST(), "F"},    {z.ValorIsentas(), "I"},          {z.ValorNTributadas(), "N"},
            {z.ValorISS(), "ISS"}, {z.ValorCancelamentos(), "CANC"}, {z.ValorDescontos(), "DESC"}};
        for (const auto& [valor, codigo] : especiais) {
            // Zero and negative totals get no line and no finding, although a negative one has
            // already counted in the sum above.
            if (valor > Currency()) {
                escrever(QStringLiteral("60"),
                         MontarRegistroSintegra(
                             LeiauteRegistro60A(),
                             {QStringLiteral("60A"), z.DataEmissao(), z.NumSerieEquip(),
                              QString::fromLatin1(codigo), V(valor), QVariant()}));
            }
        }
        // Rates are treated differently from the special totals: one with a zero amount still gets
        // its line, and a negative one is reported and written.
        for (const ICFICMS& t : *z.CFICMS()) {
            Check(t->ValorAcumulado() >= Currency(),
                  QStringLiteral("CFICMS: Valor Acumulado deve ser maior ou igual a 0(Zero)"));
            // The rate itself becomes the four-character code, two decimals without a separator
            // and zeros in front: 17 gives "1700" and 7 gives "0700".
            escrever(
                QStringLiteral("60"),
                MontarRegistroSintegra(LeiauteRegistro60A(),
                                       {QStringLiteral("60A"), z.DataEmissao(), z.NumSerieEquip(),
                                        FormatarValor(4, 2, QLatin1Char('0'), t->SitTributaria()),
                                        V(t->ValorAcumulado()), QVariant()}));
        }
        // The daily totals are optional. A null or empty list skips the product check as well, so
        // a reduction without them raises no finding about products.
        if (z.CFResumoDia() && z.CFResumoDia()->Count() > 0) {
            conferirProdutos();
            for (const ICFResumoDia& r : *z.CFResumoDia()) {
                Check(r->CodProduto(), QStringLiteral("CFResumoDia: Informe o Código do Produto!"));
                Check(r->QuantAcumulada() >= 0,
                      QStringLiteral("CFResumoDia: Quantidade Acumulada deve ser maior ou igual a "
                                     "0(Zero)"));
                Check(r->ValorAcumulado() >= Currency(),
                      QStringLiteral("CFResumoDia: Valor Acumulado deve ser maior ou igual a "
                                     "0(Zero)"));
                Check(r->BaseCalcICMS() >= Currency(),
                      QStringLiteral("CFResumoDia: Base ICMS deve ser maior ou igual a 0(Zero)"));
                Check(SituacaoTributariaValida(r->SitTributaria()),
                      QStringLiteral("CFResumoDia: Situação Tributária \"%s\" inválida!"),
                      {r->SitTributaria()});
                // ValorICMS is taken from the entry and not checked here. The test sets just a
                // base of 30 and the situation "1700" and finds 5.10 in the line, so the amount
                // follows from those two.
                escrever(
                    QStringLiteral("60"),
                    MontarRegistroSintegra(
                        LeiauteRegistro60D(),
                        {QStringLiteral("60D"), z.DataEmissao(), z.NumSerieEquip(), r->CodProduto(),
                         r->QuantAcumulada(), V(r->ValorAcumulado()), V(r->BaseCalcICMS()),
                         r->SitTributaria(), V(r->ValorICMS()), QVariant()}));
            }
        }
        if (z.CFItem() && z.CFItem()->Count() > 0) {
            conferirProdutos();
            for (const ICFItem& i : *z.CFItem()) {
                // Coupon and item number for the messages with two placeholders. The COO check
                // just below has a single placeholder and passes its own list.
                const QVariantList cupom{i->COOCupom(), i->NumItem()};
                Check(i->COOCupom(), 1, 999999,
                      QStringLiteral("CFItem: COO \"%d\" do Cupom fiscal inválido!"),
                      {i->COOCupom()});
                Check(i->NumItem(), 1, 999,
                      QStringLiteral("CFItem: COO \"%d\" Número sequencial \"%d\" do item no "
                                     "cupom inválido"),
                      cupom);
                // Trimmed first, so a code made of blanks alone is reported as missing.
                Check(!i->CodProduto().trimmed().isEmpty(),
                      QStringLiteral("CFItem: Informe o Código do Produto! COO \"%d\", Item "
                                     "\"%d\""),
                      cupom);
                // An item must have a quantity and a unit price above zero, whereas the daily
                // totals also accept zero.
                Check(i->Quantidade() > 0,
                      QStringLiteral("CFItem: Quantidade deve ser maior que 0(Zero)! COO \"%d\", "
                                     "Item \"%d\""),
                      cupom);
                Check(i->ValorUnitario() > Currency(),
                      QStringLiteral("CFItem: Valor Unitário deve ser maior que 0(Zero)! COO "
                                     "\"%d\", Item \"%d\""),
                      cupom);
                Check(i->BaseICMS() >= Currency(),
                      QStringLiteral("CFItem: Base do ICMS dever ser maior ou igual a 0(Zero)! "
                                     "COO \"%d\", Item \"%d\""),
                      cupom);
                Check(SituacaoTributariaValida(i->SitTributaria()),
                      QStringLiteral("CFItem: Situação Tributária inválida! COO \"%d\", Item "
                                     "\"%d\""),
                      cupom);
                escrever(QStringLiteral("60"),
                         MontarRegistroSintegra(
                             LeiauteRegistro60I(),
                             {QStringLiteral("60I"), z.DataEmissao(), z.NumSerieEquip(), modelo,
                              i->COOCupom(), i->NumItem(), i->CodProduto(), i->Quantidade(),
                              V(i->ValorUnitario()), V(i->BaseICMS()), i->SitTributaria(),
                              V(i->ValorICMS()), QVariant()}));
            }
        }
    }
    // Monthly summaries belong to the file and not to a reduction, hence their place after the
    // loop. Nothing here asks for a reduction: the test that has summaries without reductions gets
    // no 60R because this method is not called at all.
    if (CFResumoMes() && CFResumoMes()->Count() > 0) {
        conferirProdutos();
        for (const ICFResumoMes& m : *CFResumoMes()) {
            // A month outside 1 to 12 ends the generation here by exception, before its record is
            // written.
            const QDate dia = PrimeiroDia(m->ANo(), m->Mes());
            // The month is judged by its first day, so the period has to include that day: 12/2026
            // is tested as 01/12/2026, which fits a period that starts on the same date.
            Check(NoPeriodo(dia),
                  QStringLiteral("CFResumoMes: Mês/Ano \"%s\" fora do período informado \"%s à "
                                 "%s\"!"),
                  {dia.toString(QStringLiteral("MM/yyyy")), DataCurta(DataInicial()),
                   DataCurta(DataFinal())});
            Check(m->Mes(), 1, 12, QStringLiteral("CFResumoMes: Mês inválido!"));
            Check(m->ANo(), 1, 9999, QStringLiteral("CFResumoMes: Ano inválido!"));
            Check(m->CodProduto(), QStringLiteral("CFResumoMes: Informe o Código do Produto!"));
            Check(m->Quantidade() > 0,
                  QStringLiteral("CFResumoMes: Quantidade dever ser maior que 0(Zero)!"));
            Check(m->ValorAcumProduto() > Currency(),
                  QStringLiteral("CFResumoMes: Valor Acumulado dos produtos de ve ser maior que "
                                 "0(Zero)!"));
            Check(SituacaoTributariaValida(m->SitTributaria()),
                  QStringLiteral("CFResumoMes: Situação Tributária inválida!"));
            // The quantity has three decimals and is cut, not rounded: 1.2345 is written as
            // 0000000001234.
            escrever(
                QStringLiteral("60"),
                MontarRegistroSintegra(LeiauteRegistro60R(),
                                       {QStringLiteral("60R"), m->Mes(), m->ANo(), m->CodProduto(),
                                        m->Quantidade(), V(m->ValorAcumProduto()),
                                        V(m->ValorAcumICMS()), m->SitTributaria(), QVariant()}));
        }
    }
}

// Writes one 61 line per consumer note and then one 61R line per monthly summary. Both go to
// escrever under the type "61", so one note and two summaries appear as three lines of that type
// in the totals.
void TSintegra::GerarRegistros61(const TEscrever& escrever) const {
    const TNFCLista& notas = *NFC();
    const QString progresso =
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("61")});
    int posicao = 0;
    for (const INFC& nota : notas) {
        const TNFC& n = *nota;
        NotificarProgresso(progresso, notas.Count(), ++posicao);
        Check(NoPeriodo(n.DataEmissao()),
              QStringLiteral("NFC: Data \"%s\" não corresponde ao período informado \"%s à "
                             "%s\"!"),
              {DataCurta(n.DataEmissao()), DataCurta(DataInicial()), DataCurta(DataFinal())});
        Check(n.NumInicial(), 0, 999999, QStringLiteral("NFC: Número Inicial inválido!"));
        Check(n.NumFinal(), 0, 999999, QStringLiteral("NFC: Número Final inválido!"));
        Check(n.ValorTotal() >= Currency(),
              QStringLiteral("NFC: Valor Total deve ser maior ou igual a 0(Zero)"));
        Check(n.BaseICMS() >= Currency(),
              QStringLiteral("NFC: Valor da Base de ICMS deve ser maior ou igual a 0(Zero)"));
        Check(n.IsentasNTrib() >= Currency(),
              QStringLiteral("NFC: Valor de Isentas/Não Tributadas deve ser maior ou igual a "
                             "0(Zero)"));
        Check(n.Outras() >= Currency(),
              QStringLiteral("NFC: Valor de Outras deve ser maior ou igual a 0(Zero)"));
        // The rate occupies four digits with two decimals, 18 becoming "1800", so 99.99 is the
        // largest that fits.
        Check(n.Aliquota().ToDouble(), 0, 99.99,
              QStringLiteral("NFC: Valor da aliquota inválido!"));
        // The two empty values after the type leave 28 blanks where other records carry the CNPJ
        // and the state registration. A note without them is therefore normal here.
        escrever(QStringLiteral("61"),
                 MontarRegistroSintegra(
                     LeiauteRegistro61(),
                     {QStringLiteral("61"), QVariant(), QVariant(), n.DataEmissao(), n.ModeloDoc(),
                      n.Serie(), n.SubSerie(), n.NumInicial(), n.NumFinal(), V(n.ValorTotal()),
                      V(n.BaseICMS()), V(n.ValorICMS()), V(n.IsentasNTrib()), V(n.Outras()),
                      V(n.Aliquota()), QVariant()}));
    }
    // Without summaries the group ends here, so the second progress message is not shown either.
    if (!NFCResumoMes() || NFCResumoMes()->Count() == 0) {
        return;
    }
    const TNFCResumoMesLista& meses = *NFCResumoMes();
    const QString progressoR =
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("61R")});
    // The summaries are counted against their own total, so the position starts again from zero.
    posicao = 0;
    for (const INFCResumoMes& mes : meses) {
        const TNFCResumoMes& m = *mes;
        NotificarProgresso(progressoR, meses.Count(), ++posicao);
        // Must come before the checks, since NoPeriodo needs a date; a month of 13 throws and
        // leaves the file unwritten.
        const QDate dia = PrimeiroDia(m.Ano(), m.Mes());
        Check(NoPeriodo(dia),
              QStringLiteral("NFCResumoMes: Mês/Ano \"%s\" fora do período informado \"%s à "
                             "%s\"!"),
              {dia.toString(QStringLiteral("MM/yyyy")), DataCurta(DataInicial()),
               DataCurta(DataFinal())});
        Check(m.Aliquota().ToDouble(), 0, 99.99,
              QStringLiteral("NFCResumoMes: Alíquota inválida!"));
        Check(m.BaseCalcICMS() >= Currency(),
              QStringLiteral("NFCResumoMes: Base de Cálculo do ICMS deve ser maior ou igual a "
                             "0(Zero)"));
        Check(m.CodProduto(), QStringLiteral("NFCResumoMes: Informe o Código do Produto"));
        Check(m.Mes(), 1, 12, QStringLiteral("NFCResumoMes: Mês informado inválido!"));
        // The lower limit is 2003 here, while 60R accepts years from 1. A summary of 03/2002 in a
        // file of March 2024 gets two findings, one for the period and one for the year, and is
        // still written.
        Check(m.Ano(), 2003, 9999, QStringLiteral("NFCResumoMes: Ano Informado inválido!"));
        Check(m.Quantidade() > 0,
              QStringLiteral("NFCResumoMes: Quantidade deve ser maior que 0(Zero)!"));
        Check(m.ValorBrutoProduto() > Currency(),
              QStringLiteral("NFCResumoMes: Valor Bruto deve ser maior que 0(Zero)!"));
        escrever(QStringLiteral("61"),
                 MontarRegistroSintegra(
                     LeiauteRegistro61R(),
                     {QStringLiteral("61R"), m.Mes(), m.Ano(), m.CodProduto(), m.Quantidade(),
                      V(m.ValorBrutoProduto()), V(m.BaseCalcICMS()), V(m.Aliquota()), QVariant()}));
    }
}

}  // namespace tools::sintegra
