/*
 * Computes the model's derived values: parsed rates, rounded amounts, tax, note totals, CFOP
 * counts and the position of a product by its code. A rate held as text goes through
 * TextoParaValor and then into Currency arithmetic. Totals and counts are worked out from the
 * lists on each call, so they need no refreshing. The product list does keep a cache, an index
 * with a counter and a validity flag, which AoAlterar invalidates and ExisteProduto brings up to
 * date through Indexar.
 */
#include "tools/fiscalfiles/sintegra/core/sintegra_modelo.h"

#include "platform/fxutil/texto.h"

#include <cmath>
#include <cstdlib>

namespace tools::sintegra {

namespace {

// A rate in percent as a currency fraction, kept at four decimals (17 % gives 0.17).
Currency Fracao(double percentual) {
    return Currency::FromDoubleBankers(percentual / 100.0);
}

}  // namespace

QString TSintegraObject::SomenteNumeros(const QString& texto) {
    return platform::fxutil::SomenteNumeros(texto);
}

QString TSintegraObject::SomenteAlfanumericos(const QString& texto) {
    return platform::fxutil::SomenteLetrasENumeros(texto);
}

QString TSintegraObject::DigitosCNPJ(const QString& texto) {
    return platform::fxutil::DigitosDocumento(texto);
}

// Reads digits with an optional sign and one decimal comma, then divides by ten to `decimais`:
// "1700" with 2 gives 17, "12,5" with 0 gives 12.5. Any other character, a point included, makes
// the whole result zero, so callers cannot tell unreadable text from a real zero. Letter codes
// such as "F" thus count as a zero rate.
double TSintegraObject::TextoParaValor(const QString& texto, int decimais) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        return 0;
    }
    qsizetype i = 0;
    bool negativo = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negativo = t[0] == QLatin1Char('-');
        ++i;
    }
    double valor = 0;
    double escala = 0;  // the place of the next decimal digit, 0 before the comma
    bool algum = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= '0' && c <= '9') {
            algum = true;
            if (escala == 0) {
                valor = valor * 10 + (c - '0');
            } else {
                valor += (c - '0') * escala;
                escala /= 10;
            }
        } else if (c == ',' && escala == 0) {
            // A second comma finds `escala` already set and falls through to the zero result.
            escala = 0.1;
        } else {
            return 0;
        }
    }
    // A lone sign or comma has no digit and counts as zero.
    if (!algum) {
        return 0;
    }
    return (negativo ? -valor : valor) / std::pow(10.0, decimais);
}

double TSintegraObject::Arredondar(double valor, int decimais) {
    if (!std::isfinite(valor)) {
        return valor;
    }
    // The value's first 15 significant digits, as printing it would give them, then rounded
    // half away from zero on those decimal digits.
    const QByteArray texto = QByteArray::number(std::fabs(valor), 'e', 14);  // d.ddd...e±XX
    const qsizetype e = texto.indexOf('e');
    QByteArray digitos = texto.left(e);
    digitos.remove(1, 1);  // the point
    const int expoente = texto.mid(e + 1).toInt();
    // valor = digitos x 10^(expoente - 14); keep `decimais` places.
    const int deslocamento = expoente - 14 + decimais;
    long double inteiro = 0;
    // All 15 digits lie at or above the last place kept, so there is nothing to round off.
    if (deslocamento >= 0) {
        inteiro = digitos.toLongLong() * std::pow(10.0L, deslocamento);
    } else if (-deslocamento > 15) {
        inteiro = 0;
    } else {
        const qsizetype corte = digitos.size() + deslocamento;
        const long long parte = corte > 0 ? digitos.left(corte).toLongLong() : 0;
        const char seguinte = corte >= 0 && corte < digitos.size() ? digitos[corte] : '0';
        inteiro = parte + (seguinte >= '5' ? 1 : 0);
    }
    const double r = static_cast<double>(inteiro / std::pow(10.0L, decimais));
    return valor < 0 ? -r : r;
}

// UFValida and CEPValido compare the state exactly and expect capitals, so the case is settled on
// assignment.
void TEmpresa::SetUF(const QString& v) {
    FUF = platform::fxutil::MaiusculasASCII(v);
}

TNF::TNF()
    : FNFICMS(std::make_shared<TNFICMSLista>()),
      FNFItem(std::make_shared<TNFItemLista>()),
      FNFIPI(std::make_shared<TNFIPILista>()),
      FNFST(std::make_shared<TNFSTLista>()) {}

void TNF::SetUF(const QString& v) {
    FUF = platform::fxutil::MaiusculasASCII(v);
}
void TNF::SetSerie(const QString& v) {
    FSerie = platform::fxutil::MaiusculasASCII(v);
}
void TNF::SetSubSerie(const QString& v) {
    FSubSerie = platform::fxutil::MaiusculasASCII(v);
}
void TNF::SetCargaNFUF(const QString& v) {
    FCargaNFUF = platform::fxutil::MaiusculasASCII(v);
}
void TNF::SetCargaNFSerie(const QString& v) {
    FCargaNFSerie = platform::fxutil::MaiusculasASCII(v);
}

// Sums the note's ICMS lines at each call; a note without lines totals zero.
Currency TNF::ValorTotalNF() const {
    Currency total;
    if (FNFICMS) {
        for (const INFICMS& l : *FNFICMS) {
            total += l->ValorTotal();
        }
    }
    return total;
}

namespace {

int ContarCFOP(const TNFLista& lista, const char* iniciais) {
    int n = 0;
    for (const INF& nota : lista) {
        if (!nota->NFICMS()) {
            continue;
        }
        for (const INFICMS& l : *nota->NFICMS()) {
            const QString cfop = QString::number(l->CFOP());
            if (!cfop.isEmpty() && std::strchr(iniciais, cfop[0].toLatin1()) != nullptr &&
                cfop[0] != QLatin1Char('-')) {
                ++n;
            }
        }
    }
    return n;
}

}  // namespace

int TNFLista::TotalEntradas() const {
    return ContarCFOP(*this, "123");
}

int TNFLista::TotalSaidas() const {
    return ContarCFOP(*this, "567");
}

void TGNRE::SetUFContribuinte(const QString& v) {
    FUFContribuinte = platform::fxutil::MaiusculasASCII(v);
}
void TGNRE::SetUFFavorecido(const QString& v) {
    FUFFavorecido = platform::fxutil::MaiusculasASCII(v);
}

// The rate text "1700" becomes 17, then the fraction 0.17, so a base of 100.00 gives 17.00,
// rounded to cents.
Currency TCFResumoDia::ValorICMS() const {
    const double taxa = TextoParaValor(FSitTributaria, 2);
    const Currency fracao = Fracao(taxa);
    const Currency bruto = BaseCalcICMS() * fracao;
    const Currency icms = Currency::FromDoubleBankers(Arredondar(bruto.ToDouble(), 2));
    // A positive base at a positive rate never yields zero tax: 0.02 at 17 % is 0.0034, which
    // rounds to 0.00 and is raised to one cent. A letter code has rate zero and stays at zero.
    if (BaseCalcICMS() > Currency() && taxa > 0 && !(icms > Currency())) {
        return Currency::FromRaw(100);  // 0.01
    }
    return icms;
}

Currency TCFItem::ValorICMS() const {
    const Currency taxa = Currency::FromDoubleBankers(TextoParaValor(SitTributaria(), 2));
    return (taxa / 100) * BaseICMS();
}

TCFReducao::TCFReducao()
    : FCFICMS(std::make_shared<TCFICMSLista>()),
      FCFResumoDia(std::make_shared<TCFResumoDiaLista>()),
      FCFItem(std::make_shared<TCFItemLista>()) {}

void TNFC::SetSerie(const QString& v) {
    FSerie = platform::fxutil::MaiusculasASCII(v);
}
void TNFC::SetSubSerie(const QString& v) {
    FSubSerie = platform::fxutil::MaiusculasASCII(v);
}

Currency TNFC::ValorICMS() const {
    return (Aliquota() / 100) * BaseICMS();
}

void TProdutoLista::AoAcrescentar() {
    // The new product's code may still change (New): it enters the index at the next lookup.
}

// Only marks the index as stale, so a run of changes costs a single rebuild at the next lookup.
void TProdutoLista::AoAlterar() {
    FValido = false;
}

// FIndexados counts the items already entered, so products appended since the last lookup are
// added without a rebuild.
void TProdutoLista::Indexar() const {
    if (!FValido) {
        FIndice.clear();
        FIndexados = 0;
        FValido = true;
    }
    for (; FIndexados < Count(); ++FIndexados) {
        const QString& codigo = FItens[static_cast<size_t>(FIndexados)]->CodProduto();
        // insert would replace the entry; the test keeps the first position when a code is
        // repeated.
        if (!FIndice.contains(codigo)) {
            FIndice.insert(codigo, FIndexados);
        }
    }
}

// Compares by code, not by object, and returns the first position or -1.
int TProdutoLista::ExisteProduto(const IProduto& produto) const {
    if (!produto) {
        return -1;
    }
    Indexar();
    const auto it = FIndice.constFind(produto->CodProduto());
    if (it != FIndice.constEnd()) {
        // The index may hold an old code: if the product at position 4 was entered as "A" and
        // renamed "B", a search for "A" still lands on 4. Comparing with the current code reveals
        // this and leads to the rebuild below.
        if (FItens[static_cast<size_t>(*it)]->CodProduto() == produto->CodProduto()) {
            return *it;
        }
    } else {
        return -1;
    }
    // A product's code changed after it entered the index: index again from the start.
    FValido = false;
    Indexar();
    const auto de_novo = FIndice.constFind(produto->CodProduto());
    return de_novo == FIndice.constEnd() ? -1 : *de_novo;
}

// The possession type is read at the moment of the call, so TipoPosse must be set before the CNPJ;
// with tpo1 the given document is discarded and "0" is stored.
void TInventario::SetCNPJ(const QString& v) {
    FCNPJ = TipoPosse() == tpo1 ? QStringLiteral("0") : DigitosCNPJ(v);
}

}  // namespace tools::sintegra
