/*
 * Gives the root object of a SINTEGRA file its initial state and supplies the helpers that format,
 * code and check the values of its records. The Check overloads reduce a test to a bool, build the
 * message with ExpandirMensagem where values are given, and hand a failure to OnErro through
 * NotificarErro; they return nothing, so the caller carries on. Integers and currency values end
 * in AlinharDireita, which fixes their width. The validators at the end are free functions that
 * keep no state and only answer true or false.
 */
#include "tools/fiscalfiles/sintegra/core/sintegra.h"

#include "platform/fxutil/cpf_cnpj.h"

#include <QRegularExpression>

namespace tools::sintegra {

// Walks the directives once, from left to right, copying the text between them, so a "%s" inside
// an inserted value is not expanded again. With 3 and 2024, "%2.2d/%4.4d" gives "03/2024". A
// percent sign that starts no known directive stays as text, and surplus values are ignored.
QString ExpandirMensagem(const QString& formato, const QVariantList& valores) {
    static const QRegularExpression diretiva(
        QStringLiteral("%(%|s|d|(\\d+)\\.(\\d+)d|(\\d+)\\.(\\d+)f)"));
    QString r;
    qsizetype ultimo = 0;
    int proximo = 0;
    auto it = diretiva.globalMatch(formato);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        r += formato.mid(ultimo, m.capturedStart() - ultimo);
        ultimo = m.capturedEnd();
        const QString tipo = m.captured(1);
        // Tested before the values are looked at, since a literal percent sign must not use one
        // up.
        if (tipo == QLatin1String("%")) {
            r += QLatin1Char('%');
            continue;
        }
        if (proximo >= valores.size()) {
            r += m.captured(0);
            continue;
        }
        const QVariant v = valores[proximo++];
        if (tipo == QLatin1String("s")) {
            r += v.toString();
        } else if (tipo == QLatin1String("d")) {
            r += QString::number(v.toLongLong());
        } else if (!m.captured(2).isEmpty()) {
            const qlonglong n = v.toLongLong();
            // The padding is applied to the absolute number and the sign goes in front, so -5 with
            // %2.2d becomes "-05". A number longer than the width is kept whole.
            const QString digitos =
                QString::number(qAbs(n)).rightJustified(m.captured(3).toInt(), QLatin1Char('0'));
            r += (n < 0 ? QStringLiteral("-") : QString()) + digitos;
        } else {
            // Formatted with a point first, then changed to the comma: 1234.5 with %8.2f gives "
            // 1234,50".
            QString numero = QString::number(v.toDouble(), 'f', m.captured(5).toInt());
            numero.replace(QLatin1Char('.'), QLatin1Char(','));
            r += numero.rightJustified(m.captured(4).toInt(), QLatin1Char(' '));
        }
    }
    r += formato.mid(ultimo);
    return r;
}

// LimparRegistros dereferences its lists without a null test, so they have to exist from
// construction on.
TSintegra::TSintegra() {
    SetNatOperacao(opeInterestaduais);
    SetFinalidade(finNormal);
    SetEmpresa(std::make_shared<TEmpresa>());
    SetNF(std::make_shared<TNFLista>());
    SetCFReducao(std::make_shared<TCFReducaoLista>());
    SetCFResumoMes(std::make_shared<TCFResumoMesLista>());
    SetNFC(std::make_shared<TNFCLista>());
    SetNFCResumoMes(std::make_shared<TNFCResumoMesLista>());
    SetProduto(std::make_shared<TProdutoLista>());
    SetGNRE(std::make_shared<TGNRELista>());
    SetInventario(std::make_shared<TInventarioLista>());
    SetNFTelecomunicao(std::make_shared<TNFTelecomunicacaoLista>());
}

ISintegra NovoSintegra() {
    return std::make_shared<TSintegra>();
}

IProduto NovoProduto() {
    return std::make_shared<TProduto>();
}

// With no handler set the finding is dropped silently, so OnErro must be assigned before any check
// whose result matters.
void TSintegra::NotificarErro(const QString& mensagem) const {
    if (OnErro()) {
        OnErro()(mensagem);
    }
}

void TSintegra::NotificarProgresso(const QString& mensagem, int total, int progresso) const {
    if (OnProgresso()) {
        OnProgresso()(mensagem, total, progresso);
    }
}

void TSintegra::LimparRegistros() {
    NF()->Clear();
    CFReducao()->Clear();
    CFResumoMes()->Clear();
    NFC()->Clear();
    NFCResumoMes()->Clear();
    Produto()->Clear();
}

// The other overloads end here, which keeps the reporting in one place.
void TSintegra::Check(bool Condicao, const QString& Msg) const {
    if (!Condicao) {
        NotificarErro(Msg);
    }
}
void TSintegra::Check(bool Condicao, const QString& Msg, const QVariantList& Fmt) const {
    Check(Condicao, ExpandirMensagem(Msg, Fmt));
}
// Text made only of blanks counts as empty. Pass a real QString: a plain character pointer
// converts to bool first and would select the overload above.
void TSintegra::Check(const QString& StrNaoNula, const QString& Msg) const {
    Check(!StrNaoNula.trimmed().isEmpty(), Msg);
}
void TSintegra::Check(const QString& StrNaoNula, const QString& Msg,
                      const QVariantList& Fmt) const {
    Check(!StrNaoNula.trimmed().isEmpty(), ExpandirMensagem(Msg, Fmt));
}
// Both limits are allowed values. A NaN fails the comparisons and is therefore reported.
void TSintegra::Check(double Valor, double Minimo, double Maximo, const QString& Msg) const {
    Check(Minimo <= Valor && Valor <= Maximo, Msg);
}
void TSintegra::Check(double Valor, double Minimo, double Maximo, const QString& Msg,
                      const QVariantList& Fmt) const {
    Check(Minimo <= Valor && Valor <= Maximo, ExpandirMensagem(Msg, Fmt));
}

// Blanks around the text go before it is measured, so they never take up field positions. A width
// of zero or less returns the trimmed text uncut.
QString TSintegra::AlinharEsquerda(const QString& texto, int largura, QChar preenchimento) {
    const QString t = texto.trimmed();
    if (largura > 0 && largura < t.size()) {
        return t.left(largura);
    }
    return t + QString(qMax<qsizetype>(0, largura - t.size()), preenchimento);
}

// Only the fill changes side here; a text that is too long still keeps its first characters, so
// "12345" in width 3 gives "123".
QString TSintegra::AlinharDireita(const QString& texto, int largura, QChar preenchimento) {
    const QString t = texto.trimmed();
    if (largura > 0 && largura < t.size()) {
        return t.left(largura);
    }
    return QString(qMax<qsizetype>(0, largura - t.size()), preenchimento) + t;
}

QString TSintegra::FormatarInteiro(qint64 valor, int largura, QChar preenchimento) {
    return AlinharDireita(QString::number(valor), largura, preenchimento);
}

QString TSintegra::FormatarValor(int largura, int decimais, QChar preenchimento, Currency valor) {
    const int casas = qBound(0, decimais, 4);
    qint64 divisor = 1;
    for (int i = casas; i < 4; ++i) {
        divisor *= 10;
    }
    // Integer division truncates towards zero, as the file asks.
    return FormatarInteiro(valor.Raw() / divisor, largura, preenchimento);
}

QString TSintegra::FormatarData(const QDate& data) {
    // An invalid date still yields eight characters, so the fields after it keep their positions.
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("18991230");
}

// Each code is spelt out, so the numeric value of an enumerator never reaches the file. With no
// default label, compilers can warn when a new enumerator lacks a case.
QString TSintegra::CodigoNaturezaOperacao(TCodIdentificaOper valor) {
    switch (valor) {
        case opeInterestaduais:
            return QStringLiteral("2");
        case opeInterestSubTributaria:
            return QStringLiteral("1");
        case opeTotal:
            return QStringLiteral("3");
    }
    return {};
}

QString TSintegra::CodigoFinalidade(TCodFinalidade valor) {
    switch (valor) {
        case finNormal:
            return QStringLiteral("1");
        case finRetificacaoTotal:
            return QStringLiteral("2");
        case finRetificacaoAditiva:
            return QStringLiteral("3");
        case finDesfazimento:
            return QStringLiteral("5");
    }
    return {};
}

QString TSintegra::CodigoModeloDocumento(TModDocumento valor) {
    switch (valor) {
        case modMaqRegistradora:
            return QStringLiteral("2B");
        case modPDV:
            return QStringLiteral("2C");
        case modECF:
            return QStringLiteral("2D");
    }
    return {};
}

QString TSintegra::CodigoTipoEmitente(TTipoEmitente valor) {
    switch (valor) {
        case tpeProprio:
            return QStringLiteral("P");
        case tpeTerceiros:
            return QStringLiteral("T");
    }
    return {};
}

QString TSintegra::CodigoSituacao(TSituacao valor) {
    switch (valor) {
        case nfNormal:
            return QStringLiteral("N");
        case nfCancelado:
            return QStringLiteral("S");
        case nfExtNormal:
            return QStringLiteral("E");
        case nfExtCancelado:
            return QStringLiteral("X");
        case nfInutilizado:
            return QStringLiteral("4");
        case nfDenegado:
            return QStringLiteral("2");
    }
    // Reached only by a value that matches none of the cases, for instance an integer cast to the
    // enumeration.
    throw ESintegraException(QStringLiteral("Situação desconhecida."));
}

QString TSintegra::CodigoModalidadeFrete(TModalidadeFrete valor) {
    switch (valor) {
        case mdfCIF:
            return QStringLiteral("1");
        case mdfFOB:
            return QStringLiteral("2");
        case mdfOUTROS:
            return QStringLiteral("0");
    }
    throw ESintegraException(QStringLiteral("Modalidade de frete desconhecida."));
}

QString TSintegra::CodigoTipoReceita(TTipoReceita valor) {
    switch (valor) {
        case recPropria:
            return QStringLiteral("1");
        case recTerceiros:
            return QStringLiteral("2");
    }
    return {};
}

QString TSintegra::CodigoTipoPosse(TTipoPosse valor) {
    switch (valor) {
        case tpo1:
            return QStringLiteral("1");
        case tpo2:
            return QStringLiteral("2");
        case tpo3:
            return QStringLiteral("3");
    }
    return {};
}

// "1700" reads as 17 and passes as a rate; "0000" reads as zero and is no letter code, so it
// fails. The letter codes must be in capitals.
bool TSintegra::SituacaoTributariaValida(const QString& texto) {
    const QString t = texto.trimmed();
    static const QStringList kCodigos{QStringLiteral("F"),    QStringLiteral("I"),
                                      QStringLiteral("N"),    QStringLiteral("CANC"),
                                      QStringLiteral("DESC"), QStringLiteral("ISS")};
    return TextoParaValor(t, 2) != 0 || kCodigos.contains(t);
}

// The limits themselves are excluded, as is the whole block from 4000 to 5000: 5102 passes, 4102
// does not.
bool CFOPValido(qint16 cfop) {
    return (cfop > 1000 && cfop < 4000) || (cfop > 5000 && cfop < 8000);
}

// The comparison is exact, so a lower-case or blank-padded code fails.
bool UFValida(const QString& uf) {
    static const QStringList kUFs{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA",
                                  "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ", "RN",
                                  "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"};
    return kUFs.contains(uf);
}

bool CEPValido(const QString& cep, const QString& uf) {
    if (cep.isEmpty()) {
        return false;
    }
    bool numero = false;
    const int prefixo = cep.left(3).toInt(&numero);
    // "01" would convert to a number as well, hence the separate test that three characters were
    // there.
    if (!numero || cep.left(3).size() < 3) {
        return false;
    }
    if (cep.mid(5, 3).trimmed().size() < 3) {
        return false;
    }
    struct Faixa {
        const char* uf;
        int de, ate;
    };
    // A state may have several rows (AM lies on both sides of RR) and two states may share a range
    // (DF and GO), so the search goes on until state and prefix match in the same row. "01310100"
    // has prefix 13 and fits SP. "EX" has no row, so it is always refused.
    static const Faixa kFaixas[] = {
        {"SP", 10, 199},  {"RJ", 200, 289}, {"ES", 290, 299}, {"MG", 300, 399}, {"BA", 400, 489},
        {"SE", 490, 499}, {"PE", 500, 569}, {"AL", 570, 579}, {"PB", 580, 589}, {"RN", 590, 599},
        {"CE", 600, 639}, {"PI", 640, 649}, {"MA", 650, 659}, {"PA", 660, 688}, {"AP", 689, 689},
        {"AM", 690, 692}, {"AM", 694, 698}, {"RR", 693, 693}, {"AC", 699, 699}, {"DF", 700, 769},
        {"GO", 700, 769}, {"TO", 770, 779}, {"MT", 780, 788}, {"RO", 789, 789}, {"MS", 790, 799},
        {"PR", 800, 879}, {"SC", 880, 899}, {"RS", 900, 999},
    };
    for (const Faixa& f : kFaixas) {
        if (uf == QLatin1String(f.uf) && prefixo >= f.de && prefixo <= f.ate) {
            return true;
        }
    }
    return false;
}

// The length alone picks the algorithm, so punctuation must be removed beforehand: a CPF written
// with dots and dash also has 14 characters and would be treated as a CNPJ.
bool CNPJCPFValido(const QString& documento) {
    if (documento.size() == 11) {
        const QString digitos = platform::fxutil::CalcularDigitosCPF(documento.left(9));
        return !digitos.isEmpty() && digitos == documento.right(2);
    }
    if (documento.size() == 14) {
        const QString digitos = platform::fxutil::CalcularDigitosCNPJ(documento.left(12));
        return !digitos.isEmpty() && digitos == documento.right(2);
    }
    return false;
}

}  // namespace tools::sintegra
