#include "tools/utilities/cargabal/core/registro_carga_bal.h"

#include "platform/base/format_settings.h"

#include <limits>

namespace tools::cargabal {

namespace {

TCampoRegistro Campo(int pos, int largura, TFormatoCampo formato, int casas, const char* nome,
                     TValorCampo (*valor)(const TContextoRegistro&)) {
    TCampoRegistro c;
    c.Posicao = pos;
    c.Largura = largura;
    c.Formato = formato;
    c.Casas = casas;
    c.Nome = nome;
    c.Valor = valor;
    return c;
}

[[noreturn]] void NaoCabe(const TContextoRegistro& contexto, const TCampoRegistro& campo,
                          const QString& valor, const QString& limite) {
    throw EFxCargaBal(QStringLiteral("O produto %1 (%2) não pode ser carregado: o valor %3 de "
                                     "%4 não cabe %5.")
                          .arg(contexto.Item.Codigo)
                          .arg(contexto.Item.Descricao, valor, QLatin1String(campo.Nome), limite));
}

QString Largura(int n) {
    return QStringLiteral("nas %1 posições do campo").arg(n);
}

qint64 Inteiro(const TValorCampo& v) {
    if (const auto* i = std::get_if<qint64>(&v)) {
        return *i;
    }
    throw std::logic_error("campo numerico sem valor inteiro");
}

Currency Valor(const TValorCampo& v) {
    if (const auto* c = std::get_if<Currency>(&v)) {
        return *c;
    }
    throw std::logic_error("campo decimal sem valor monetario");
}

QString Texto(const TValorCampo& v) {
    if (const auto* s = std::get_if<QString>(&v)) {
        return *s;
    }
    if (const auto* i = std::get_if<qint64>(&v)) {
        return QString::number(*i);
    }
    throw std::logic_error("campo de texto sem texto");
}

QString Numero(const TContextoRegistro& contexto, const TCampoRegistro& campo, qint64 valor) {
    const auto s = FormatarNumero(valor, campo.Largura);
    if (!s) {
        NaoCabe(contexto, campo, QString::number(valor), Largura(campo.Largura));
    }
    return *s;
}

}  // namespace

TCampoRegistro CampoTexto(int pos, int largura, const char* nome,
                          TValorCampo (*valor)(const TContextoRegistro&)) {
    return Campo(pos, largura, TFormatoCampo::Texto, 0, nome, valor);
}
TCampoRegistro CampoNumero(int pos, int largura, const char* nome,
                           TValorCampo (*valor)(const TContextoRegistro&)) {
    return Campo(pos, largura, TFormatoCampo::Numero, 0, nome, valor);
}
TCampoRegistro CampoTextoZeros(int pos, int largura, const char* nome,
                               TValorCampo (*valor)(const TContextoRegistro&)) {
    return Campo(pos, largura, TFormatoCampo::TextoZeros, 0, nome, valor);
}
TCampoRegistro CampoDecimal(int pos, int largura, int casas, const char* nome,
                            TValorCampo (*valor)(const TContextoRegistro&)) {
    return Campo(pos, largura, TFormatoCampo::Decimal, casas, nome, valor);
}
TCampoRegistro CampoCodigo(int pos, int largura, const char* nome,
                           TValorCampo (*valor)(const TContextoRegistro&)) {
    return Campo(pos, largura, TFormatoCampo::Codigo, 0, nome, valor);
}
TCampoRegistro CampoFixo(int pos, int largura, char caractere) {
    TCampoRegistro c = Campo(pos, largura, TFormatoCampo::Fixo, 0, "", nullptr);
    c.Fixo = caractere;
    return c;
}
TCampoRegistro CampoPreco(int pos, int largura, const char* nome,
                          TValorCampo (*valor)(const TContextoRegistro&)) {
    return Campo(pos, largura, TFormatoCampo::Preco, 0, nome, valor);
}

std::optional<QString> FormatarNumero(qint64 valor, int largura) {
    const QString s = QString::number(valor);
    if (s.size() > largura) {
        return std::nullopt;
    }
    return s.rightJustified(largura, u'0');
}

QString SemQuebrasDeLinha(const QString& texto) {
    if (!texto.contains(u'\r') && !texto.contains(u'\n')) {
        return texto;
    }
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\r') {
            r.append(u' ');
            if (i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
                ++i;
            }
        } else if (c == u'\n') {
            r.append(u' ');
        } else {
            r.append(c);
        }
    }
    return r;
}

QString FormatarTexto(const QString& valor, int largura) {
    return SemQuebrasDeLinha(valor).leftJustified(largura, u' ', true);
}

QString FormatarPreco(Currency valor) {
    // Two places, halves away from zero, as a format pattern rounds.
    const qint64 raw = valor.Raw();
    const bool negativo = raw < 0;
    const quint64 absoluto = negativo ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    const quint64 centavos = absoluto / 100 + (absoluto % 100 >= 50 ? 1 : 0);
    QString s = QString::number(centavos / 100).rightJustified(6, u'0');
    s += platform::base::FormatSettings().DecimalSeparator;
    s += QString::number(centavos % 100).rightJustified(2, u'0');
    return negativo && centavos != 0 ? QStringLiteral("-") + s : s;
}

QString MontarRegistro(const TLeiauteRegistro& leiaute, const TContextoRegistro& contexto) {
    QString r;
    r.reserve(leiaute.Tamanho);
    for (const TCampoRegistro& campo : leiaute.Campos) {
        switch (campo.Formato) {
            case TFormatoCampo::Fixo:
                r += QString(campo.Largura, QLatin1Char(campo.Fixo));
                break;
            case TFormatoCampo::Texto:
            case TFormatoCampo::Codigo:
                r += FormatarTexto(Texto(campo.Valor(contexto)), campo.Largura);
                break;
            case TFormatoCampo::TextoZeros:
                r += SemQuebrasDeLinha(Texto(campo.Valor(contexto)))
                         .rightJustified(campo.Largura, u'0', true);
                break;
            case TFormatoCampo::Numero:
                r += Numero(contexto, campo, Inteiro(campo.Valor(contexto)));
                break;
            case TFormatoCampo::Decimal: {
                const Currency valor = Valor(campo.Valor(contexto));
                qint64 divisor = Currency::kScale;
                for (int i = 0; i < campo.Casas; ++i) {
                    divisor /= 10;
                }
                const qint64 escalado = valor.Raw() / divisor;  // truncated toward zero
                if (escalado > std::numeric_limits<qint32>::max() ||
                    escalado < std::numeric_limits<qint32>::min()) {
                    NaoCabe(contexto, campo, QString::number(escalado),
                            QStringLiteral("em 32 bits"));
                }
                r += Numero(contexto, campo, escalado);
                break;
            }
            case TFormatoCampo::Preco:
                r += FormatarPreco(Valor(campo.Valor(contexto)));
                break;
        }
    }
    return r;
}

void TLinhasArquivo::Coletar(const QString& linha) {
    QString chave = linha.toCaseFolded();
    if (chaves_.contains(chave)) {
        return;
    }
    chaves_.insert(std::move(chave));
    linhas_.append(linha);
}

}  // namespace tools::cargabal
