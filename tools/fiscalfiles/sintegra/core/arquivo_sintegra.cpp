// The SINTEGRA file writer: the entry operation with its period and company checks, records
// 10 and 11, the invoice group (50, 51, 53, 54, 55) and the totals record 90.
#include "platform/base/text_encoding.h"
#include "tools/fiscalfiles/sintegra/core/registro_sintegra.h"
#include "tools/fiscalfiles/sintegra/core/sintegra.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tools::sintegra {

namespace {

// One text serves the three places where GerarArquivo can lose the file: opening it, writing a
// line and the final commit.
const QString kArquivoEmUso = QStringLiteral(
    "Não foi possível gravar o arquivo, ele já se encontra aberto por outro aplicativo.");

// The models whose notes produce records 50 to 54.
// The models of the transport documents (records 70 and 71).
bool ModeloDeTransporte(int modelo) {
    // Both ends of the range count, so 7, 8, 9, 10 and 11 pass along with 26 and 57.
    return (modelo >= 7 && modelo <= 11) || modelo == 26 || modelo == 57;
}

// This set shares no number with ModeloDeTransporte, so a note goes to records 50 to 54 or to 70
// and 71, never to both. A model in neither set, such as 65, is passed over by both groups without
// a message.
bool ModeloDeNota(int modelo) {
    return modelo == 1 || modelo == 4 || modelo == 6 || modelo == 21 || modelo == 22 ||
           modelo == 55;
}

// Wraps an amount for the field list of a record while keeping its Currency type. V({}) therefore
// passes a default Currency, not an empty QVariant.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

// An invalid date is written as 30/12/1899, because toString would give an empty text for it and
// leave a hole in the messages.
QString TSintegra::DataCurta(const QDate& data) const {
    return (data.isValid() ? data : QDate(1899, 12, 30)).toString(QStringLiteral("dd/MM/yyyy"));
}

// Both limits belong to the period, and an invalid date is outside it. For May 2026, 01/05 and
// 31/05 pass and 01/06 does not.
bool TSintegra::NoPeriodo(const QDate& data) const {
    return data.isValid() && DataInicial() <= data && data <= DataFinal();
}

// Runs before the output file is opened. The period may span several months, as long as it starts
// on a first day and ends on a last day: 01/04/2026 to 31/05/2026 meets these rules once May is
// over.
void TSintegra::ConferirPeriodoEEmpresa() const {
    const QDate ini = DataInicial();
    const QDate fim = DataFinal();
    Check(ini.isValid(), QStringLiteral("Geração: Informe a Data Inicial do arquivo!"));
    Check(fim.isValid(), QStringLiteral("Geração: Informe a Data final do arquivo!"));
    // The validity is tested again in each condition, so that every line stands on its own and
    // does not lean on the result of the checks above it.
    Check(ini.isValid() && ini.day() == 1,
          QStringLiteral("Geração: Data inicial deve corresponder ao primeiro dia do mês "
                         "informado!"));
    // The length comes from the month of the date itself, so 28/02/2026 passes and 28/02/2024 does
    // not.
    Check(fim.isValid() && fim.day() == fim.daysInMonth(),
          QStringLiteral("Geração: Data final deve corresponder ao último dia do mês "
                         "informado!"));
    Check(ini.isValid() && ini.year() > 1993,
          QStringLiteral("Geração: O ano da data inicial do arquivo deve ser superior a 1993!"));
    // With either date missing this condition holds, as the missing date already has its own
    // message above; the order is judged only when both are present.
    Check(!ini.isValid() || !fim.isValid() || ini <= fim,
          QStringLiteral("Data final deve se maior que a Data inicial!"));
    // FHoje lets a caller fix the current date; without it the system's date is used. Together
    // with the last-day rule this means that a month can be exported from its last day on:
    // 31/05/2026 is refused on 20/05/2026 and accepted on the 31st.
    const QDate hoje = FHoje ? FHoje() : QDate::currentDate();
    Check(!fim.isValid() || fim <= hoje,
          QStringLiteral("Geração: Data Final \"%s\" não pode ser superior a Data Atual \"%s\"!"),
          {DataCurta(fim), DataCurta(hoje)});

    const TEmpresa& e = *Empresa();
    Check(e.RazaoSocial(), QStringLiteral("Geração: Não informado: Razão Social"));
    Check(e.Municipio(), QStringLiteral("Geração: Não informado: Municipio"));
    Check(e.UF(), QStringLiteral("Geração: Não informado: Estado (UF)"));
    Check(e.CNPJ(), QStringLiteral("Geração: Não informado: CNPJ/CPF"));
    Check(e.InscEstadual(), QStringLiteral("Geração: Não informado: Inscrição Estadual"));
    Check(e.Fone(), QStringLiteral("Geração: Não informado: Telefone para contado"));
    // The postal code is judged together with the state, so changing either of the two can alter
    // the result.
    Check(CEPValido(e.CEP(), e.UF()), QStringLiteral("Geração: CEP Informado não é válido!"));
    Check(CNPJCPFValido(e.CNPJ()), QStringLiteral("Geração: CNPJ informado inválido"));
}

// Writes the two opening records, one line each, from the company and the period. They have to
// come first in the file, and the closing record 90 counts them only in its grand total.
void TSintegra::GerarRegistros10e11(const TEscrever& escrever) const {
    const TEmpresa& e = *Empresa();
    Check(CNPJCPFValido(e.CNPJ()), QStringLiteral("Empresa: CPF/CNPJ \"%s\" digitado inválido!"),
          {e.CNPJ()});
    Check(UFValida(e.UF()), QStringLiteral("Empresa: UF digitado inválido!"));
    // The limit is on the length alone: an empty fax passes, and the characters are not looked at.
    Check(e.Fax().size() <= 10, QStringLiteral("Empresa: Fax digitado inválido!"));
    // Zero is accepted here because it stands for an address without a number, which the
    // complement below then spells out.
    Check(e.Numero(), 0, 99999, QStringLiteral("Empresa: Número digitado inválido!"));
    Check(CEPValido(e.CEP(), e.UF()), QStringLiteral("Empresa: CEP \"%s\" digitado inválido!"),
          {e.CEP()});
    NotificarProgresso(
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("10 / 11")}), 1, 1);
    QString complemento;
    // A complement typed by the user wins even when the number is 0, so number 0 with "Sala 2"
    // gives "Sala 2". Number 0 with a blank complement gives "SEM NÚMERO", and number 120 with a
    // blank one leaves the field empty.
    if (!e.Complemento().trimmed().isEmpty()) {
        complemento = e.Complemento();
    } else if (e.Numero() == 0) {
        complemento = QStringLiteral("SEM NÚMERO");
    }
    escrever(QStringLiteral("10"),
             MontarRegistroSintegra(
                 LeiauteRegistro10(),
                 {QStringLiteral("10"), e.CNPJ(), e.InscEstadual(), e.RazaoSocial(), e.Municipio(),
                  e.UF(), e.Fax(), DataInicial(), DataFinal(), QStringLiteral("3"),
                  CodigoNaturezaOperacao(NatOperacao()), CodigoFinalidade(Finalidade())}));
    escrever(QStringLiteral("11"),
             MontarRegistroSintegra(LeiauteRegistro11(),
                                    {QStringLiteral("11"), e.Endereco(), e.Numero(), complemento,
                                     e.Bairro(), e.CEP(), e.Responsavel(), e.Fone()}));
}

// Goes through the notes four times, once for each of the types 50, 51, 53 and 54, and then
// through the GNRE list for the 55. The checks of the note group sit in the first pass only, so a
// check added to a later pass would be reported after all the records 50 had been written.
void TSintegra::GerarRegistros50a55(const TEscrever& escrever) const {
    const TEmpresa& empresa = *Empresa();
    const TNFLista& notas = *NF();
    const QString progresso =
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("50/53/54")});
    // A registration that is not blank is used as it stands. A blank one becomes "ISENTO", except
    // on a nfInutilizado note, where it stays empty. The records 50, 51 and 53 share this rule, so
    // the same note shows the same value in each of them.
    const auto inscricao = [](const TNF& n) {
        if (!n.InscEstadual().trimmed().isEmpty()) {
            return n.InscEstadual();
        }
        return n.Situacao() == nfInutilizado ? QString() : QStringLiteral("ISENTO");
    };
    // The file holds all records 50, then all 51, 53 and 54: the records 50 are written (and
    // every check made, in the order of the notes) in the first pass; the other types in a
    // pass of their own, so that no type waits in memory.
    int posicao = 0;
    for (const INF& nota : notas) {
        // Counted before the model filter, so that the position refers to the whole list: with a
        // transport document second among three notes, the progress goes 1, 3 of 3.
        ++posicao;
        const TNF& n = *nota;
        if (!ModeloDeNota(n.Modelo())) {
            continue;
        }
        NotificarProgresso(progresso, notas.Count(), posicao);
        const QString ie = inscricao(n);
        const QString data = DataCurta(n.Data());
        // A nfInutilizado note skips the checks on its state, CNPJ, date, number and ICMS lines.
        // The loops over items, IPI and ST further down check their lines whatever the situation.
        const bool inutilizada = n.Situacao() == nfInutilizado;
        if (!inutilizada) {
            Check(UFValida(n.UF()),
                  QStringLiteral("NF: Nota Fiscal %6.6d de %s, UF \"%s\" digitada inválida!"),
                  {n.Numero(), data, n.UF()});
            Check(CNPJCPFValido(n.CNPJ()),
                  QStringLiteral("NF: Nota Fiscal %6.6d de %s, CNPJ/CPF \"%s\" inválido!"),
                  {n.Numero(), data, n.CNPJ()});
            Check(NoPeriodo(n.Data()),
                  QStringLiteral("NF: Nota Fiscal %6.6d, Data \"%s\" não corresponde ao período "
                                 "informado \"%s à %s\"!"),
                  {n.Numero(), data, DataCurta(DataInicial()), DataCurta(DataFinal())});
            // Six digits are the most a note number may have here; 0 is refused as well.
            Check(n.Numero(), 1, 999999,
                  QStringLiteral("NF: Nota Fiscal %6.6d de %s, Número da Nota Fiscal inválido!"),
                  {n.Numero(), data});
            Check(n.NFICMS()->Count() > 0,
                  QStringLiteral("NF: Nota Fiscal %6.6d de %s, Informe as alíquotas para a Nota "
                                 "Fiscal"),
                  {n.Numero(), data});
        }
        const QString tipoEmitente = CodigoTipoEmitente(n.TipoEmitente());
        const QString situacao = CodigoSituacao(n.Situacao());
        // A note with no ICMS lines would leave no trace in the loop below, so it gets a single
        // record 50 here, with the CFOP "1000" and default amounts.
        if (n.NFICMS()->Count() == 0) {
            escrever(QStringLiteral("50"),
                     MontarRegistroSintegra(
                         LeiauteRegistro50(),
                         {QStringLiteral("50"), n.CNPJ(), ie, n.Data(), n.UF(), n.Modelo(),
                          n.Serie(), n.Numero(), QStringLiteral("1000"), tipoEmitente, V({}), V({}),
                          V({}), V({}), V({}), V({}), situacao}));
        }
        // Each ICMS line becomes a record 50 of its own with the note's data repeated, so a note
        // with two rates gives two lines that differ in CFOP, amounts or rate.
        for (const INFICMS& l : *n.NFICMS()) {
            if (!inutilizada) {
                Check(l->Aliquota().ToDouble(), 0, 99.99,
                      QStringLiteral("NF: Nota Fiscal %6.6d de %s, aliquota %4.2f inválida!"),
                      {n.Numero(), data, l->Aliquota().ToDouble()});
                // A missing CFOP is tested apart from an invalid one so that it gets its own
                // message.
                Check(l->CFOP() != 0,
                      QStringLiteral("NF: Nota Fiscal %6.6d de %s, CFOP é campo obrigatório!"),
                      {n.Numero(), data});
                Check(CFOPValido(l->CFOP()),
                      QStringLiteral("NF: Nota Fiscal %6.6d de %s,  Código do CFOP \"%d\" "
                                     "digitado Inválido!"),
                      {n.Numero(), data, l->CFOP()});
                // The first digit ties the operation to the states of the two parties. With a
                // company in SP, 5102 needs a note of SP, 6102 one of another state, and 7102 one
                // whose state is "EX". A number always has at least one character, so at(0) is
                // within bounds.
                const QChar primeiro = QString::number(l->CFOP()).at(0);
                if (primeiro == QLatin1Char('1') || primeiro == QLatin1Char('5')) {
                    Check(n.UF() == empresa.UF(),
                          QStringLiteral("NF: Nota Fiscal %6.6d de %s, para CFOP's começados "
                                         "em \"1\" ou \"5\" a UF deve ser igual ao do "
                                         "Informante!"),
                          {n.Numero(), data});
                } else if (primeiro == QLatin1Char('2') || primeiro == QLatin1Char('6')) {
                    Check(n.UF() != empresa.UF(),
                          QStringLiteral("NF: Nota Fiscal %6.6d de %s, para CFOP's começados "
                                         "em \"2\" ou \"6\" a UF deve ser diferente da do "
                                         "Informante!"),
                          {n.Numero(), data});
                } else {
                    Check(n.UF() == QLatin1String("EX"),
                          QStringLiteral("NF: Nota Fiscal %6.6d de %s, para CFOP's começados "
                                         "em \"3\" ou \"7\" a UF deve ser \"EX\"!"),
                          {n.Numero(), data});
                }
            }
            escrever(QStringLiteral("50"),
                     MontarRegistroSintegra(
                         LeiauteRegistro50(),
                         {QStringLiteral("50"), n.CNPJ(), ie, n.Data(), n.UF(), n.Modelo(),
                          n.Serie(), n.Numero(), l->CFOP(), tipoEmitente, V(l->ValorTotal()),
                          V(l->BaseICMS()), V(l->ValorICMS()), V(l->IsentasNTribut()),
                          V(l->Outras()), V(l->Aliquota()), situacao}));
        }
        // Items, IPI and ST lines are only checked at this point; their records are written in the
        // later passes, which rely on these checks.
        for (const INFItem& item : *n.NFItem()) {
            Check(CFOPValido(item->CFOP()),
                  QStringLiteral("NF: Nota Fiscal %6.6d de %s, Código do CFOP \"%d\" digitado "
                                 "Inválido!"),
                  {n.Numero(), data, item->CFOP()});
            // The top of 900 keeps real items clear of 991, 992 and 999, which the expense lines
            // of record 54 use as item numbers.
            Check(item->NumItem(), 1, 900,
                  QStringLiteral("NFItem: Nota Fiscal %6.6d de %s, Número do Item inválido"),
                  {n.Numero(), data});
        }
        for (const INFIPI& l : *n.NFIPI()) {
            Check(CFOPValido(l->CFOP()),
                  QStringLiteral("NFIPI: Código do CFOP \"%d\" digitado Inválido!"), {l->CFOP()});
        }
        for (const INFST& l : *n.NFST()) {
            Check(CFOPValido(l->CFOP()),
                  QStringLiteral("NFST: Código do CFOP \"%4.4d\" digitado Inválido!"), {l->CFOP()});
        }
    }
    // The second pass makes no checks and sends no progress; it repeats the model filter so that
    // it covers exactly the notes of the first.
    for (const INF& nota : notas) {
        const TNF& n = *nota;
        if (!ModeloDeNota(n.Modelo())) {
            continue;
        }
        for (const INFIPI& l : *n.NFIPI()) {
            escrever(
                QStringLiteral("51"),
                MontarRegistroSintegra(
                    LeiauteRegistro51(),
                    {QStringLiteral("51"), n.CNPJ(), inscricao(n), n.Data(), n.UF(), n.Serie(),
                     n.Numero(), l->CFOP(), V(l->Valor()), V(l->ValorIPI()), V(l->IsentaNTrib()),
                     V(l->Outras()), QVariant(), CodigoSituacao(n.Situacao())}));
        }
    }
    // ST lines get a pass of their own for the same reason of file order; a note without them adds
    // nothing.
    for (const INF& nota : notas) {
        const TNF& n = *nota;
        if (!ModeloDeNota(n.Modelo())) {
            continue;
        }
        for (const INFST& l : *n.NFST()) {
            escrever(
                QStringLiteral("53"),
                MontarRegistroSintegra(
                    LeiauteRegistro53(),
                    {QStringLiteral("53"), n.CNPJ(), inscricao(n), n.Data(), n.UF(), n.Modelo(),
                     n.Serie(), n.Numero(), l->CFOP(), CodigoTipoEmitente(n.TipoEmitente()),
                     V(l->BaseCalcICMSST()), V(l->ICMSRetido()), V(l->DespAcessoria()),
                     CodigoSituacao(n.Situacao()), QVariant()}));
        }
    }
    // Within the records 54 the order is note by note: first the items of a note, then its expense
    // lines, before the next note begins.
    for (const INF& nota : notas) {
        const TNF& n = *nota;
        if (!ModeloDeNota(n.Modelo())) {
            continue;
        }
        for (const INFItem& item : *n.NFItem()) {
            escrever(QStringLiteral("54"),
                     MontarRegistroSintegra(
                         LeiauteRegistro54(),
                         {QStringLiteral("54"), n.CNPJ(), n.Modelo(), n.Serie(), n.Numero(),
                          item->CFOP(), item->CST(), item->NumItem(), item->CodProduto(),
                          item->Quantidade(), V(item->ValorProduto()), V(item->Desconto()),
                          V(item->BaseICMS()), V(item->BaseICMSST()), V(item->IPI()),
                          V(item->Aliquota())}));
        }
        // The expense lines borrow the CFOP of the first ICMS line. Without such a line there is
        // none to borrow, so the note gets no expense lines, and First() is not called on an empty
        // list.
        if (n.NFICMS()->Count() == 0) {
            continue;
        }
        // The note's freight, insurance and other expenses, each as an item line of its own.
        const qint16 cfop = n.NFICMS()->First()->CFOP();
        // Freight is numbered 991, insurance 992 and other expenses 999. A note with freight
        // 50.00, insurance 0 and other expenses 10.00 gives two lines, 991 and 999.
        const std::pair<Currency, const char*> despesas[] = {
            {n.Frete(), "991"}, {n.Seguro(), "992"}, {n.DespAcessoria(), "999"}};
        for (const auto& [valor, numero] : despesas) {
            if (valor.IsZero()) {
                continue;
            }
            // The amount goes in the position that holds the discount on an item line. CST and
            // product code stay empty, and the quantity and other amounts are defaults.
            QString linha = MontarRegistroSintegra(
                LeiauteRegistro54(),
                {QStringLiteral("54"), n.CNPJ(), n.Modelo(), n.Serie(), n.Numero(), cfop, QString(),
                 QString::fromLatin1(numero), QString(), V({}), V({}), V(valor), V({}), V({}),
                 V({}), V({})});
            escrever(QStringLiteral("54"), linha);
        }
    }
    const TGNRELista& guias = *GNRE();
    const QString progresso55 =
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("55")});
    // The counter is reused from the notes and has to restart here. No guide is skipped, so the
    // progress runs from 1 to the count.
    posicao = 0;
    for (const IGNRE& guia : guias) {
        const TGNRE& g = *guia;
        NotificarProgresso(progresso55, guias.Count(), ++posicao);
        Check(g.Agencia(), 1, 9999, QStringLiteral("GNRE: Agência \"%d\" inválida!"),
              {g.Agencia()});
        Check(g.MesRef(), 1, 12, QStringLiteral("GNRE: Mês \"%d\" de referência inválido"),
              {g.MesRef()});
        Check(g.AnoRef(), 1, 9999, QStringLiteral("GNRE: Ano \"%d\" de referência inválido"),
              {g.AnoRef()});
        Check(g.Banco(), 1, 999, QStringLiteral("GNRE: Código do Banco \"%d\" inválido!"),
              {g.Banco()});
        Check(UFValida(g.UFContribuinte()),
              QStringLiteral("GNRE: UF \"%s\" Contribuinte inválida!"), {g.UFContribuinte()});
        Check(UFValida(g.UFFavorecido()), QStringLiteral("GNRE: UF \"%s\" Favorecido inválida!"),
              {g.UFFavorecido()});
        // The payment date and the due date must both fall in the period of the file; a guide paid
        // in May but due in June fails the second check.
        Check(NoPeriodo(g.DataPagamento()),
              QStringLiteral("GNRE: Data de pagamento \"%s\" fora do período informado \"%s à "
                             "%s\"!"),
              {DataCurta(g.DataPagamento()), DataCurta(DataInicial()), DataCurta(DataFinal())});
        Check(NoPeriodo(g.Vencimento()),
              QStringLiteral("GNRE: Data de vencimento \"%s\" fora do período informado \"%s à "
                             "%s\"!"),
              {DataCurta(g.Vencimento()), DataCurta(DataInicial()), DataCurta(DataFinal())});
        // The CNPJ and state registration are those of the company, as the guide supplies only its
        // own payment data.
        escrever(
            QStringLiteral("55"),
            MontarRegistroSintegra(
                LeiauteRegistro55(),
                {QStringLiteral("55"), empresa.CNPJ(), empresa.InscEstadual(), g.DataPagamento(),
                 g.UFContribuinte(), g.UFFavorecido(), g.Banco(), g.Agencia(), g.NumeroGNRE(),
                 V(g.Valor()), g.Vencimento(), g.MesRef(), g.AnoRef(), g.NumConvenio()}));
    }
}

// Writes all records 70 first and then all records 71, hence the two loops over the same notes.
// The checks for the 71 come in the second loop, so a fault there is found only after the 70 lines
// have been written.
void TSintegra::GerarRegistros70e71(const TEscrever& escrever) const {
    const QString periodo70 = QStringLiteral(
        "CT 70: Data de emissão \"%s\" fora do período \"%s\" a \"%s\" no conhecimento \"%s\".");
    const QString periodo71 = QStringLiteral(
        "CT 71: Data de emissão \"%s\" fora do período \"%s\" a \"%s\" no conhecimento \"%s\".");
    for (const INF& nota : *NF()) {
        const TNF& n = *nota;
        if (!ModeloDeTransporte(n.Modelo())) {
            continue;
        }
        // The number is filled to six digits for the messages only, 15 becoming 000015; a longer
        // one is kept whole, and the record receives the plain number.
        const QString numero = QString::number(n.Numero()).rightJustified(6, QLatin1Char('0'));
        Check(NoPeriodo(n.Data()), periodo70,
              {DataCurta(n.Data()), DataCurta(DataInicial()), DataCurta(DataFinal()), numero});
        Check(CNPJCPFValido(n.CNPJ()),
              QStringLiteral("CT 70: CNPJ inválido para o conhecimento número \"%s\""), {numero});
        // A blank state is accepted for record 70; only one that has been filled in must be valid.
        if (!n.UF().trimmed().isEmpty()) {
            Check(UFValida(n.UF()),
                  QStringLiteral("CT 70: UF \"%s\" inválida no conhecimento \"%s\""),
                  {n.UF(), numero});
        }
        // One record per ICMS line, and none for a document without such lines: there is no
        // substitute line as there is for record 50.
        for (const INFICMS& l : *n.NFICMS()) {
            // A CFOP of 0 counts as not given and is not checked, but it still goes to the record
            // as 0.
            if (l->CFOP() > 0) {
                Check(
                    CFOPValido(l->CFOP()),
                    QStringLiteral("CT 70: CFOP \"%d\" inválido para o conhecimento número \"%s\""),
                    {l->CFOP(), numero});
            }
            escrever(
                QStringLiteral("70"),
                MontarRegistroSintegra(
                    LeiauteRegistro70(),
                    {QStringLiteral("70"), n.CNPJ(), n.InscEstadual(), n.Data(), n.UF(), n.Modelo(),
                     n.Serie(), n.SubSerie(), n.Numero(), l->CFOP(), V(l->ValorTotal()),
                     V(l->BaseICMS()), V(l->ValorICMS()), V(l->IsentasNTribut()), V(l->Outras()),
                     CodigoModalidadeFrete(n.ModFrete()), CodigoSituacao(n.Situacao())}));
        }
    }
    for (const INF& nota : *NF()) {
        const TNF& n = *nota;
        // The record 71 describes the goods note carried by the transport document, so a document
        // without the CNPJ of such a note has none.
        if (!ModeloDeTransporte(n.Modelo()) || n.CargaNFCNPJ().trimmed().isEmpty()) {
            continue;
        }
        const QString numero = QString::number(n.Numero()).rightJustified(6, QLatin1Char('0'));
        Check(CNPJCPFValido(n.CNPJ()),
              QStringLiteral("CT 71: CNPJ inválido para o conhecimento número \"%s\""), {numero});
        Check(NoPeriodo(n.Data()), periodo71,
              {DataCurta(n.Data()), DataCurta(DataInicial()), DataCurta(DataFinal()), numero});
        // Here the state is checked without the exemption for a blank one that record 70 grants.
        Check(UFValida(n.UF()), QStringLiteral("CT 71: UF \"%s\" inválida no conhecimento \"%s\""),
              {n.UF(), numero});
        Check(CNPJCPFValido(n.CargaNFCNPJ()),
              QStringLiteral("CT 71: CNPJ Nota fiscal inválido para o conhecimento número \"%s\""),
              {numero});
        // The carried note must itself be dated within the period, not just the transport
        // document; the message quotes its date but names the transport document.
        Check(
            NoPeriodo(n.CargaNFData()), periodo71,
            {DataCurta(n.CargaNFData()), DataCurta(DataInicial()), DataCurta(DataFinal()), numero});
        Check(UFValida(n.CargaNFUF()),
              QStringLiteral("CT 71: UF \"%s\" da Nota fiscal inválida no conhecimento \"%s\""),
              {n.CargaNFUF(), numero});
        escrever(QStringLiteral("71"),
                 MontarRegistroSintegra(
                     LeiauteRegistro71(),
                     {QStringLiteral("71"), n.CNPJ(), n.InscEstadual(), n.Data(), n.UF(),
                      n.Modelo(), n.Serie(), n.SubSerie(), n.Numero(), n.CargaNFUF(),
                      n.CargaNFCNPJ(), n.CargaNFInscEstadual(), n.CargaNFData(), n.CargaNFModelo(),
                      n.CargaNFSerie(), n.CargaNFNumero(), V(n.CargaNFVlrTotal()), QVariant()}));
    }
}

// Although the method is const, it can change the inventory items, because the list holds them by
// interface.
void TSintegra::GerarRegistros74(const TEscrever& escrever) const {
    for (const IInventario& item : *Inventario()) {
        TInventario& i = *item;
        // For tpo1 the CNPJ becomes "0" and the registration is cleared, whatever was filled in.
        // This alters the item itself, so the values stay so after the run. It must come before
        // the checks and the record, which read them back.
        if (i.TipoPosse() == tpo1) {
            i.SetCNPJ(QStringLiteral("0"));
            i.SetInscEstadual(QString());
        }
        Check(i.CodProduto(), QStringLiteral("Inventario: informe o Código do produto!"));
        Check(i.UF(), QStringLiteral("Inventario: Informe a UF para o produto \"%s\"!"),
              {i.CodProduto()});
        Check(i.DataInventario().isValid(),
              QStringLiteral("Inventario: Informe da data do inventário!"));
        Check(UFValida(i.UF()), QStringLiteral("Inventario: UF \"%s\" digitada inválida!"),
              {i.UF()});
        // The "0" set above is no real CNPJ and would be put to the validity check without this
        // exception. An item of another type that already holds "0" is let through in the same
        // way.
        if (i.CNPJ() != QLatin1String("0")) {
            Check(CNPJCPFValido(i.CNPJ()),
                  QStringLiteral("Inventario: CNPJ \"%s\" digitado inválido!"), {i.CNPJ()});
        }
        escrever(QStringLiteral("74"),
                 MontarRegistroSintegra(
                     LeiauteRegistro74(),
                     {QStringLiteral("74"), i.DataInventario(), i.CodProduto(), i.Quantidade(),
                      V(i.ValorTotal()), CodigoTipoPosse(i.TipoPosse()), i.CNPJ(), i.InscEstadual(),
                      i.UF(), QVariant()}));
    }
}

// Writes one record per product in the order of the list, with every check of a product made just
// before its line.
void TSintegra::GerarRegistros75(const TEscrever& escrever) const {
    const TProdutoLista& produtos = *Produto();
    const QString progresso =
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("75")});
    int posicao = 0;
    for (const IProduto& produto : produtos) {
        const TProduto& p = *produto;
        NotificarProgresso(progresso, produtos.Count(), ++posicao);
        const QString codigo = p.CodProduto();
        // The code is what the later messages identify the product by, so its absence is reported
        // first and by description.
        Check(p.CodProduto(), QStringLiteral("Produto \"%s\": Informe o Código do Produto!"),
              {p.Descricao()});
        Check(p.Descricao(), QStringLiteral("Produto %s: Informe a Descrição do produto!"),
              {codigo});
        Check(p.Unidade(), QStringLiteral("Produto %s \"%s\": Informe a Unidade do produto!"),
              {codigo, p.Descricao()});
        // The limits differ: the ICMS rate stops at 99.99, while the IPI rate and the base
        // reduction may go up to 999.99.
        Check(p.AliquotaICMS().ToDouble(), 0, 99.99,
              QStringLiteral("Produto %s: Aliquota de ICMS inválida!"), {codigo});
        Check(p.AliquotaIPI().ToDouble(), 0, 999.99,
              QStringLiteral("Produto %s: Alíquota de IPI inválido!"), {codigo});
        Check(p.ReducaoBaseCalc().ToDouble(), 0, 999.99,
              QStringLiteral("Produto %s: Redução da base de calculo inválida!"), {codigo});
        // A missing date gets a message of its own; in the period message it would appear as
        // 30/12/1899.
        Check(p.ValidadeInicial().isValid(),
              QStringLiteral("Produto %s: Informe a Validade inicial do produto!"), {codigo});
        Check(p.ValidadeFinal().isValid(),
              QStringLiteral("Produto %s: Informe a Validade final do produto!"), {codigo});
        const QString periodo = QStringLiteral(
            "Produto %s: Data \"%s\" não corresponde ao período informado \"%s à %s\"!");
        // The validity must lie wholly inside the period of the file. For May 2026, a product
        // valid from 30/04 is refused even if its validity ends on 31/05.
        Check(NoPeriodo(p.ValidadeInicial()), periodo,
              {codigo, DataCurta(p.ValidadeInicial()), DataCurta(DataInicial()),
               DataCurta(DataFinal())});
        Check(NoPeriodo(p.ValidadeFinal()), periodo,
              {codigo, DataCurta(p.ValidadeFinal()), DataCurta(DataInicial()),
               DataCurta(DataFinal())});
        // The range check above accepts an IPI rate of 0; for a company that pays IPI this one
        // demands more than that.
        if (Empresa()->ContribuinteIPI()) {
            Check(p.AliquotaIPI() > Currency(),
                  QStringLiteral("Produto %s: Alíquota do IPI e obrigatória para empresas "
                                 "Contribuintes do IPI "),
                  {codigo});
        }
        escrever(QStringLiteral("75"),
                 MontarRegistroSintegra(
                     LeiauteRegistro75(),
                     {QStringLiteral("75"), p.ValidadeInicial(), p.ValidadeFinal(), p.CodProduto(),
                      p.CodNCM(), p.Descricao(), p.Unidade(), V(p.AliquotaIPI()),
                      V(p.AliquotaICMS()), V(p.ReducaoBaseCalc()), V(p.BaseICMSST())}));
    }
}

// Writes the telecommunication notes without checks of its own: the values go to the record as the
// list holds them.
void TSintegra::GerarRegistros76e77(const TEscrever& escrever) const {
    const TNFTelecomunicacaoLista& notas = *NFTelecomunicao();
    const QString progresso =
        ExpandirMensagem(QStringLiteral("Gerando registro %s"), {QStringLiteral("76")});
    int posicao = 0;
    for (const INFTelecomunicacao& nota : notas) {
        const TNFTelecomunicacao& n = *nota;
        NotificarProgresso(progresso, notas.Count(), ++posicao);
        escrever(QStringLiteral("76"),
                 MontarRegistroSintegra(
                     LeiauteRegistro76(),
                     {QStringLiteral("76"), n.Cnpj(), n.InscrEstadual(), n.Modelo(), n.Serie(),
                      n.SubSerie(), n.Numero(), n.Cfop(), CodigoTipoReceita(n.TipoReceita()),
                      n.DtEmissaoRecebimento(), n.Uf(), n.VlrTotal(), n.VlrBaseICMS(), n.VlrICMS(),
                      n.VlrIsentaNaoTrib(), n.VlrOutras(), n.AliquotaICMS(),
                      CodigoSituacao(n.Situacao())}));
    }
    // All 77 lines after the 76 lines, note by note.
    for (const INFTelecomunicacao& nota : notas) {
        const TNFTelecomunicacao& n = *nota;
        // Each item repeats the CNPJ, model, series, number, CFOP and revenue type of its note,
        // which is what ties a 77 line to its 76.
        for (const INFTelecomunicacaoItem& item : *n.Itens()) {
            const TNFTelecomunicacaoItem& i = *item;
            escrever(QStringLiteral("77"),
                     MontarRegistroSintegra(
                         LeiauteRegistro77(),
                         {QStringLiteral("77"), n.Cnpj(), n.Modelo(), n.Serie(), n.SubSerie(),
                          n.Numero(), n.Cfop(), CodigoTipoReceita(n.TipoReceita()), i.NumItem(),
                          i.CodigoServico(), i.Quantidade(), i.VlrServico(), i.VlrDesconto(),
                          i.VlrBaseICMS(), i.AliquotaICMS(), i.CnpjMfDestino(), i.NumTerminal()}));
        }
    }
}

// Builds the closing lines from the number of records written by type. With one each of 10 and 11,
// two of 50 and three of 54, the pairs are 50 with 2, 54 with 3 and 99 with 8, all on one line.
QStringList MontarRegistros90(const TEmpresa& empresa, const QHash<QString, int>& contagem) {
    // The order of this table is the order of the pairs. A type missing from it gets no pair and
    // is left out of the total too, so a new record type has to be added here as well.
    static const char* const kOrdem[] = {"50", "51", "53", "54", "55", "60", "61",
                                         "70", "71", "74", "75", "76", "77"};
    QStringList pares;
    int registros = 0;
    for (const char* tipo : kOrdem) {
        // value() gives 0 for a type that was never written, and such a type gets no pair.
        const int n = contagem.value(QString::fromLatin1(tipo));
        if (n > 0) {
            // A pair is the two-digit type followed by its count, right-aligned to eight places
            // with zeros, so all pairs have the same width and can be joined without a separator.
            pares << QString::fromLatin1(tipo) +
                         TSintegra::AlinharDireita(QString::number(n), 8, QLatin1Char('0'));
            registros += n;
        }
    }
    // Nine pairs to a line, the "99" pair last; the total counts every line of the file.
    const int linhas90 = (static_cast<int>(pares.size()) + 1 + 8) / 9;
    // The closing lines count themselves, so their number must be known first. The 99 pair takes a
    // place too: eight types fit one line, (8 + 1 + 8) / 9 = 1, while nine need two, (9 + 1 + 8) /
    // 9 = 2. In the example with 2 and 3 records the total is 1 + 1 + 5 + 1 = 8.
    const int total = contagem.value(QStringLiteral("10")) + contagem.value(QStringLiteral("11")) +
                      registros + linhas90;
    pares << QStringLiteral("99") +
                 TSintegra::AlinharDireita(QString::number(total), 8, QLatin1Char('0'));
    QStringList linhas;
    for (int linha = 0; linha < linhas90; ++linha) {
        // Each line takes the next nine pairs, the last one whatever is left, and every line
        // states the same number of closing lines.
        linhas << MontarRegistroSintegra(
            LeiauteRegistro90(),
            {QStringLiteral("90"), empresa.CNPJ(), empresa.InscEstadual(),
             pares.mid(linha * 9, 9).join(QString()),
             TSintegra::AlinharDireita(QString::number(linhas90), 6, QLatin1Char(' '))});
    }
    return linhas;
}

void TSintegra::GerarRegistros90(const TEscrever& escrever,
                                 const QHash<QString, int>& contagem) const {
    // The lines are all built before the first is written, so the counting done by escrever cannot
    // alter the totals in them.
    for (const QString& linha : MontarRegistros90(*Empresa(), contagem)) {
        escrever(QStringLiteral("90"), linha);
    }
}

// Runs the whole export: checks the period and the company, writes the records group by group and
// puts the file in place at the end. Whatever std::exception, EErro or ESintegraException stops
// the writing reaches the caller as ESintegraException; on success the result is true.
bool TSintegra::GerarArquivo(const QString& aArquivo) {
    if (aArquivo.trimmed().isEmpty()) {
        throw ESintegraException(QStringLiteral("Caminho/Nome do arquivo não informado!"));
    }
    ConferirPeriodoEEmpresa();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a run that
    // fails halfway leaves an earlier file of that name as it was.
    QSaveFile arquivo(aArquivo);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        throw ESintegraException(kArquivoEmUso);
    }
    // Filled by escrever as the lines go out and read by record 90, which is why both hold the
    // same table by reference.
    QHash<QString, int> contagem;
    // The only way into the file for every record method. Windows-1252 uses one byte for each
    // character, so the fields keep their width also with accented letters.
    const TEscrever escrever = [&](const QString& tipo, const QString& registro) {
        QByteArray bytes = platform::base::EncodeWindows1252(registro);
        bytes.append("\r\n", 2);
        if (arquivo.write(bytes) != bytes.size()) {
            throw ESintegraException(kArquivoEmUso);
        }
        // Counted only after the write has succeeded, so the totals match the lines in the file.
        ++contagem[tipo];
    };
    try {
        GerarRegistros10e11(escrever);
        // An empty list skips its whole group, which then has no pair in record 90 either.
        if (NF()->Count() > 0) {
            GerarRegistros50a55(escrever);
        }
        if (CFReducao()->Count() > 0) {
            GerarRegistros60(escrever);
        }
        if (NFC()->Count() > 0) {
            GerarRegistros61(escrever);
        }
        // The transport documents share the list of the invoices but are written apart, since the
        // records 60 and 61 go between the two groups.
        if (NF()->Count() > 0) {
            GerarRegistros70e71(escrever);
        }
        if (Inventario()->Count() > 0) {
            GerarRegistros74(escrever);
        }
        if (Produto()->Count() > 0) {
            GerarRegistros75(escrever);
        }
        if (NFTelecomunicao()->Count() > 0) {
            GerarRegistros76e77(escrever);
        }
        // Must stay last, because its totals are final only when every other record has been
        // written.
        GerarRegistros90(escrever, contagem);
    } catch (const ESintegraException&) {
        arquivo.cancelWriting();
        // This error already has the type and text the caller expects, so it passes on unchanged;
        // the handlers below convert the others.
        throw;
    } catch (const platform::base::EErro& e) {
        arquivo.cancelWriting();
        throw ESintegraException(e.Mensagem());
    } catch (const std::exception& e) {
        arquivo.cancelWriting();
        throw ESintegraException(QString::fromUtf8(e.what()));
    }
    // Only here does the target appear or get replaced. A failed commit is reported with the same
    // message as a failed write.
    if (!arquivo.commit()) {
        throw ESintegraException(kArquivoEmUso);
    }
    return true;
}

}  // namespace tools::sintegra
