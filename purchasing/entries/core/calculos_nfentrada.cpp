/*
 * Works out the figures of a purchase note, from one item's unit value through the note totals to
 * its duplicates, and holds the checks and questions an editor puts to the user on the way. The
 * functions share no state: the two item calculators change the struct they are given and the rest
 * return their result. Divisions go through one helper on raw integers, so each amount is rounded
 * once, by a named rule. Checks that return text answer with an empty string when there is nothing
 * to object to, while the duplicate generator throws on unusable input. The totals take the item
 * amounts as given and recompute none of them.
 */
#include "purchasing/entries/core/calculos_nfentrada.h"

#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"

namespace purchasing {

using platform::base::Currency;

namespace {

// Only a tie separates the rules: MeioAcima moves it away from zero, while Abnt and MeioPar both
// take the even neighbour and follow the same path in Dividir.
enum class Regra { Abnt, MeioPar, MeioAcima };

// n / d raw units (scale 10^4) rounded to `casas` decimals by the rule, exactly.
Currency Dividir(__int128 n, __int128 d, int casas, Regra regra) {
    // A zero divisor yields zero instead of trapping; callers rely on this for a package quantity
    // of 0.
    if (d == 0)
        return Currency();
    // The sign is moved onto n and then set aside, so the remainder test below works on magnitudes
    // and negative amounts round as mirror images of positive ones.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const bool negativo = n < 0;
    if (negativo)
        n = -n;
    // The step is the value of the last kept decimal in raw units: 100 for two decimals, 1 for
    // four. Dividing by d × step makes q count whole steps, so multiplying back restores the
    // scale.
    __int128 passo = 1;
    for (int i = casas; i < 4; ++i)
        passo *= 10;
    const __int128 den = d * passo;
    __int128 q = n / den;
    // Doubling the remainder compares it with half the divisor without a fraction. For 1.485 to
    // two decimals q is 148 with an exact tie: MeioAcima gives 1.49, the even rules keep 1.48.
    const __int128 resto2 = (n % den) * 2;
    const bool acima = resto2 > den;
    const bool meio = resto2 == den;
    if (acima || (meio && (regra == Regra::MeioAcima || q % 2 != 0)))
        ++q;
    const std::int64_t raw = std::int64_t(q * passo);
    return Currency::FromRaw(negativo ? -raw : raw);
}

// Widens to 128 bits before any multiplication, so that the product of two raw amounts is not
// formed in 64 bits.
__int128 Raw(Currency c) {
    return c.Raw();
}

}  // namespace

void CalcularUnitarioMaisImpostos(TValoresItemNFEntrada& i) {
    const Currency impostos = i.ValorIPI + i.ValorICMSST;
    // The product of two raw quantities carries scale 10^8, hence the factor 100000000 on the
    // taxes. Using it directly avoids rounding the quantity first. Taxes of 1.50 over 1 × 2 add
    // 0.75 to the unit value; a package quantity of 0 adds nothing.
    if (i.QuantDigitada > Currency()) {
        const __int128 q = Raw(i.QuantEmbalagem) * Raw(i.QuantDigitada);
        i.UnitarioMaisImpostos =
            i.ValorUnitario + Dividir(Raw(impostos) * 100000000, q, 4, Regra::MeioPar);
    } else {
        i.UnitarioMaisImpostos = impostos + i.ValorUnitario;
    }
}

void CalcularValoresItemNFEntrada(TValoresItemNFEntrada& i) {
    // Leaves before the unit value, the bases and the unit value with taxes are touched. A caller
    // that wants the last one refreshed for a zero quantity calls CalcularUnitarioMaisImpostos
    // itself.
    if (i.QuantDigitada <= Currency()) {
        i.Quantidade = Currency();
        return;
    }
    // The net is rounded to the cent before it is divided, so the unit value and both bases start
    // from the same figure: 100 − 10 over 12 × 3 gives 90 / 36 = 2.5.
    const Currency liquido = Dividir(Raw(i.ValorTotal - i.Desconto), 1, 2, Regra::Abnt);
    i.Quantidade = i.QuantEmbalagem * i.QuantDigitada;
    // Without a total yet (a product just chosen brings its purchase price) the unit value
    // stays as it is: dividing nothing by the quantity would wipe it.
    if (i.Quantidade != Currency() && liquido > Currency())
        i.ValorUnitario = Dividir(Raw(liquido) * 10000, Raw(i.Quantidade), 4, Regra::Abnt);
    // A base is overwritten only when its rate is above zero; otherwise it keeps the value it came
    // in with. The amounts ValorPIS and ValorCOFINS are not set here.
    if (i.AliquotaPIS > Currency())
        i.BasePIS = liquido;
    if (i.AliquotaCOFINS > Currency())
        i.BaseCOFINS = liquido;
    // Must come last, because it adds the taxes to the unit value just computed.
    CalcularUnitarioMaisImpostos(i);
}

Currency ValorPisCofins(Currency Aliquota, Currency Base) {
    // The divisor 1000000 is 10^4 for the extra scale of the product times 100 for the percentage.
    const Currency v = Dividir(Raw(Aliquota) * Raw(Base), 1000000, 2, Regra::MeioAcima);
    return v > Currency() ? v : Currency();
}

QString ValidarBasePisCofins(bool Cofins, Currency Base, Currency ValorTotal) {
    if (Base <= ValorTotal)
        return {};
    return QString::fromUtf8(
               "Valor da base de cálculo do %1 deve ser menor ou igual ao Valor "
               "total.")
        .arg(Cofins ? QStringLiteral("COFINS") : QStringLiteral("PIS"));
}

bool CstExigeNaturezaReceita(const QString& Cst) {
    bool ok = false;
    // The text is read as a decimal number, so "02" and "2" are equal; empty or non-numeric text
    // fails the conversion and asks for nothing.
    const int c = Cst.trimmed().toInt(&ok);
    return ok && c >= 2 && c <= 6;
}

QString RotuloNaturezaReceita(const QString& Cst) {
    return CstExigeNaturezaReceita(Cst) ? QStringLiteral("Natureza da Receita*")
                                        : QStringLiteral("Natureza da Receita");
}

QString ValidarCESTNFEntrada(const QString& Texto) {
    const QString d = SomenteDigitos(Texto);
    // Only blanks and the mask's points: no CEST.
    QString resto = Texto;
    // What is left after removing the mask must equal the digits alone. This refuses "2803800A",
    // whose seven digits would pass a count by themselves.
    resto.remove(QChar('.')).remove(QChar(' ')).remove(QChar('_'));
    if (d.isEmpty() && resto.isEmpty())
        return {};
    if (d.size() == 7 && d == resto)
        return {};
    return QString::fromUtf8(
        "Código CEST inválido, digite o código completo (7 dígitos numéricos).");
}

QString ValidarFormatoNCMNFEntrada(const QString& Texto) {
    // Only the digits are counted, so points do not matter, and empty text is refused, unlike an
    // empty CEST.
    if (SomenteDigitos(Texto).size() == 8)
        return {};
    return QString::fromUtf8(
        "Código digitado inválido, digite o Código NCM completo (8 dígitos númericos).");
}

bool ItemDeArma(const QString& Ncm) {
    return SomenteDigitos(Ncm).startsWith(QLatin1String("93"));
}

QString ConferirValorEGradeItem(const TConferenciaItemNFEntrada& i) {
    if (i.ValorTotal <= Currency())
        return QString::fromUtf8("Valor total não é válido, favor verificar!");
    // Each grade quantity must be above zero before the sum is compared, so a zero line is
    // reported even when the sum is right. The sum is held against typed × per package, not
    // against the typed quantity alone. An empty grade sums to zero and fails for a positive
    // quantity.
    if (i.PossuiGrade) {
        Currency soma;
        for (const Currency q : i.QuantidadesGrade) {
            if (q <= Currency())
                return QStringLiteral("Favor verificar a quantidade os itens da grade");
            soma = soma + q;
        }
        if (soma != i.QuantDigitada * i.QuantEmbalagem)
            return QStringLiteral("Quantidade informada na grade difere da quantidade do Produto!");
    }
    return {};
}

bool PerguntarBaseReduzida(const TConferenciaItemNFEntrada& i) {
    const QString b = i.CstB.trimmed();
    return (b == QLatin1String("20") || b == QLatin1String("70")) &&
           i.BaseICMS >= Currency::FromInt(100);
}

QString ValidarItemNFEntrada(const TConferenciaItemNFEntrada& i) {
    if (i.CstPIS.trimmed() != i.CstCOFINS.trimmed())
        return QStringLiteral("O CST PIS deve ser igual ao CST do COFINS.");
    // CFOPs from 5000 up are outgoing operations; they are refused only when the supplier issued
    // the note, and own issue ("P") passes.
    if (i.TipoEmitente.trimmed() == QLatin1String("T") && i.Cfop > 4999)
        return QString::fromUtf8("CFOP não é válido para Entrada.");
    // CST 90 is asked of every company for these two CFOPs, and CSOSN 900 in addition when the
    // regime is "S" or "M".
    if (i.Cfop == 1556 || i.Cfop == 2556) {
        const QString b = i.CstB.trimmed();
        const QString regime = i.RegimeEmpresa.trimmed();
        const bool simples = regime == QLatin1String("S") || regime == QLatin1String("M");
        if (b != QLatin1String("90") || (simples && i.Csosn.trimmed() != QLatin1String("900")))
            return QString::fromUtf8(
                "Para material de uso ou consumo (CFOP 1.556 e 2.556), informe CST 90 e, no "
                "Simples Nacional, CSOSN 900.");
    }
    return {};
}

TTotaisNFEntrada CalcularTotaisNFEntrada(const TCabecalhoTotaisNFEntrada& c,
                                         const QVector<TItemTotaisNFEntrada>& itens,
                                         Currency TotalServicos) {
    TTotaisNFEntrada t;
    // P and D must be complete before the second loop, since each item's shares are divided by the
    // totals of the whole note.
    for (const TItemTotaisNFEntrada& i : itens) {
        t.Produtos = t.Produtos + i.ValorTotal;
        t.Desconto = t.Desconto + i.Desconto;
    }
    const Currency liquido = t.Produtos - t.Desconto;
    const auto parte = [](Currency valor, Currency numerador, Currency divisor) {
        // valor × numerador / divisor to four decimals; no share over a zero divisor.
        return divisor == Currency()
                   ? Currency()
                   : Dividir(Raw(valor) * Raw(numerador), Raw(divisor), 4, Regra::MeioPar);
    };
    for (const TItemTotaisNFEntrada& i : itens) {
        Currency base, icms;
        if (i.AliquotaICMS > Currency()) {
            // The item's net uses the note's overall discount ratio, not the item's own discount:
            // with P = 400 and D = 40 an item of 100 nets 90.
            const Currency net = i.ValorTotal - parte(i.ValorTotal, t.Desconto, t.Produtos);
            const Currency b = parte(i.PercentualBase, net, Currency::FromInt(100));
            base = b;
            // Each share is taken from b and not from the growing base, so the order of the
            // additions does not matter. With freight 40 over L = 400, an item of 100 gains 10.
            // The IPI is added whole, without the base percentage.
            if (c.FreteNaBase)
                base = base + parte(b, c.Frete, liquido);
            if (c.SeguroNaBase)
                base = base + parte(b, c.Seguro, liquido);
            if (c.DespesasNaBase)
                base = base + parte(b, c.Despesas, liquido);
            if (c.IPINaBase)
                base = base + i.ValorIPI;
            icms = parte(i.AliquotaICMS, base, Currency::FromInt(100));
        }
        // Items without a rate append zeros too, which keeps both lists aligned with the items by
        // index.
        t.BasesItens.append(base);
        t.ICMSItens.append(icms);
        t.IPI = t.IPI + i.ValorIPI;
        t.FCPST = t.FCPST + i.ValorFCPST;
        t.BaseICMS = t.BaseICMS + base;
        t.ICMS = t.ICMS + icms;
        t.BaseICMSST = t.BaseICMSST + i.BaseICMSST;
        t.ICMSST = t.ICMSST + i.ValorICMSST;
    }
    // The header flags shape only the ICMS base; freight, insurance, expenses and IPI are charged
    // in the note total either way. Services enter here and nowhere else.
    t.NotaFiscal = c.Frete + t.Produtos + TotalServicos + t.IPI + t.ICMSST + c.Seguro + c.Despesas +
                   t.FCPST - t.Desconto;
    return t;
}

QVector<TDuplicataNFEntrada> GerarDuplicatasNFEntrada(const QString& Usuario, Currency TotalNota,
                                                      int Parcelas, int Intervalo,
                                                      bool PrimeiraAVista, const QDate& Hoje,
                                                      int Nota) {
    if (TotalNota <= Currency())
        throw EOperacaoNFEntrada(QStringLiteral("%1, Nota Fiscal sem lançamentos.").arg(Usuario));
    if (Parcelas <= 0)
        throw EOperacaoNFEntrada(QStringLiteral("%1, Informe o número de parcelas.").arg(Usuario));
    if (Intervalo <= 0)
        throw EOperacaoNFEntrada(QStringLiteral("%1, Informe o intervalo.").arg(Usuario));
    const Currency parcela = Dividir(Raw(TotalNota), Parcelas, 2, Regra::MeioAcima);
    // The rest can be negative: 200 in three gives 66.67 each and a rest of −0.01, so the last is
    // 66.66. Adding it to the last parcel makes the sum equal the total exactly.
    const Currency resto = TotalNota - parcela * std::int64_t(Parcelas);
    QDate vencimento = PrimeiraAVista ? Hoje : Hoje.addDays(Intervalo);
    QVector<TDuplicataNFEntrada> d;
    for (int i = 1; i <= Parcelas; ++i) {
        // The moved date is kept in the running variable, so later intervals count from the
        // Monday. A first parcel in cash is moved as well when today is a Sunday.
        if (vencimento.dayOfWeek() == Qt::Sunday)
            vencimento = vencimento.addDays(1);
        TDuplicataNFEntrada x;
        x.Numero = QStringLiteral("NF%1/%2").arg(Nota, 9, 10, QChar('0')).arg(i, 2, 10, QChar('0'));
        x.Vencimento = vencimento;
        x.Valor = i == Parcelas ? parcela + resto : parcela;
        d.append(x);
        vencimento = vencimento.addDays(Intervalo);
    }
    return d;
}

QString ValidarChaveAcessoDigitada(const QString& Chave) {
    // A minimum length after trimming, not an exact one; the characters themselves are not
    // examined.
    if (Chave.trimmed().size() >= 44)
        return {};
    return QString::fromUtf8(
        "A Chave de acesso digitada é inválida. Verifique se o número "
        "digitado contém ao menos 44 caracteres.");
}

QString ValidarProtocoloDigitado(const QString& Protocolo) {
    if (Protocolo.trimmed().size() >= 15)
        return {};
    return QString::fromUtf8(
        "A número do protocolo digitado é inválido. Verifique se o número "
        "digitado contém ao menos 15 caracteres.");
}

bool ModeloDispensaFornecedorNosItens(int m) {
    return m == 2 || m == 4 || (m >= 13 && m <= 16);
}

// The result struct has no default values, so every field has to be assigned here. Existing items
// lock the supplier, and cancelling turns off freight, insurance and expenses but leaves the
// discount enabled.
TCamposModeloNFEntrada CamposHabilitadosModelo(int m, bool Cancelado, bool PossuiItens) {
    const TRegrasModeloNFEntrada r = RegrasModeloNFEntrada(m);
    const bool valores = m == 1 || m == 4 || m == 6 || m == 21 || m == 22 || m == 55;
    TCamposModeloNFEntrada c;
    c.Fornecedor = r.ExigeFornecedor && !PossuiItens;
    c.Entrada = !ModeloDispensaFornecedorNosItens(m);
    c.NumeroFinal = ModeloDispensaFornecedorNosItens(m);
    c.ModalidadeFrete = r.PermiteModalidadeFrete;
    c.Conhecimento = r.PermiteConhecimento;
    c.Subserie = r.PermiteSubserie;
    c.Desconto = valores;
    c.Frete = r.PermiteFrete && !Cancelado;
    c.SeguroDespesas = valores && !Cancelado;
    return c;
}

QString ValidarDuplicatasAPrazo(const QString& Usuario, int QuantidadeDuplicatas) {
    if (QuantidadeDuplicatas > 0)
        return {};
    return QString::fromUtf8(
               "%1, esta nota fiscal esta marcada \"a prazo\" mas não possui nenhuma duplicata.")
        .arg(Usuario);
}

QString PerguntaDivergenciaDuplicatas(const QString& Usuario, Currency TotalNota,
                                      Currency TotalDuplicatas) {
    // Both totals are rounded to the cent before comparing, so 100.004 against 100 raises no
    // question. The message formats the totals as they were passed in.
    const Currency nota = Dividir(Raw(TotalNota), 1, 2, Regra::MeioAcima);
    const Currency duplicatas = Dividir(Raw(TotalDuplicatas), 1, 2, Regra::MeioAcima);
    if (nota == duplicatas)
        return {};
    const auto fs = platform::base::TFormatSettings::Brazilian();
    return QString::fromUtf8(
               "%1, a soma do valor total das duplicatas diverge do valor da nota "
               "fiscal.\r\nValor Total Nota Fiscal: %2\r\nValor Total Duplicatas: "
               "%3\r\nDeseja continuar?")
        .arg(Usuario, platform::report::FormatFloat(QStringLiteral(",#0.00"), TotalNota, fs),
             platform::report::FormatFloat(QStringLiteral(",#0.00"), TotalDuplicatas, fs));
}

}  // namespace purchasing
