/*
 * Builds XML text by appending to one string, and collects warnings instead of failing. wGrupo
 * writes the group tags and keeps both the indentation level and the chain of open groups quoted
 * in warnings, so groups must be closed in the reverse order of opening. wCampo formats a value by
 * its type, checks its size, escapes it and passes it to Escrever; the CNPJ and CPF methods clean
 * the document first, go through wCampo and then validate. A warning does not keep a field from
 * being written. Text, warnings and chain accumulate over the life of the object.
 */
#include "dfe/fields/core/gerador.h"

#include <QStringList>

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTime>

#include "dfe/base/core/validador_documento.h"
#include "dfe/xml/core/conteudo_campo.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_writer.h"
#include "dfe/xml/core/xml_writer_options.h"

namespace dfe {

namespace {

using T = TFxTipoCampo;
const QString kCRLF = QStringLiteral("\r\n");

using campo::PadLeft;
using campo::SoDigitos;

// Digits, "-" and "." are accepted only after the first character: "a1" passes, "1a" does not.
// AtributoEscapado writes names unescaped, so this check is what keeps markup out of them.
bool NomeXmlValido(const QString& nome) {
    if (nome.isEmpty())
        return false;
    for (int i = 0; i < nome.size(); ++i) {
        const QChar c = nome[i];
        const bool letra = c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
        const bool outro = c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!(letra || (i > 0 && outro)))
            return false;
    }
    return true;
}

// The text treatment of a content, in the generator's order: accents, escaping, blanks, line
// breaks, trimming.
QString TratarTexto(const QString& texto, const TGeradorOpcoes& op) {
    // The first pass only treats accents and keeps line breaks as LF, so that the second pass
    // still finds them after the escaping. With the default options "Ação  do\r\nCliente  " ends
    // as "Acao doCliente".
    TFxXmlWriterOptions acentos;
    acentos.RetirarAcentos = op.RetirarAcentos;
    acentos.RetirarEspacos = false;
    acentos.QuebraLinha = QStringLiteral("\n");
    QString s = mensagens::Escapar(TratarTextoNo(texto, acentos));
    TFxXmlWriterOptions resto;
    resto.RetirarAcentos = false;
    resto.RetirarEspacos = op.RetirarEspacos;
    resto.QuebraLinha = op.QuebraLinha;
    // QuebraLinha equal to LF keeps the break; any other value (empty too) replaces it.
    return TratarTextoNo(s, resto);
}

}  // namespace

// Reads one pair per turn of the loop, with i as the cursor. A bad pair discards the whole result,
// including pairs already read: "a=1 a=2" gives an empty text, not a="1".
QString AtributoEscapado(const QString& atributo) {
    const QString a = atributo.trimmed();
    QString saida;
    QStringList nomes;
    int i = 0;
    const auto branco = [&] {
        while (i < a.size() && a[i].isSpace())
            ++i;
    };
    while (i < a.size()) {
        const int inicioNome = i;
        while (i < a.size() && !a[i].isSpace() && a[i] != QLatin1Char('='))
            ++i;
        const QString nome = a.mid(inicioNome, i - inicioNome);
        branco();
        // XML forbids repeating an attribute in one element, so a name already seen is refused
        // like an invalid one. Blanks before the "=" were skipped above and are allowed.
        if (!NomeXmlValido(nome) || nomes.contains(nome) || i >= a.size() ||
            a[i] != QLatin1Char('='))
            return QString();
        ++i;
        branco();
        QString valor;
        if (i < a.size() && (a[i] == QLatin1Char('"') || a[i] == QLatin1Char('\''))) {
            const QChar aspa = a[i];
            // The value ends at the next quote of the same kind, so the other kind may appear
            // inside: obs='diz "oi"'.
            const int fim = a.indexOf(aspa, i + 1);
            if (fim < 0)
                return QString();
            valor = a.mid(i + 1, fim - i - 1);
            i = fim + 1;
            // A closing quote must be followed by a blank or the end; a="1"b=2 is refused.
            if (i < a.size() && !a[i].isSpace())
                return QString();
        } else {
            const int inicio = i;
            while (i < a.size() && !a[i].isSpace())
                ++i;
            // A bare word runs to the next blank and may not hold quotes. It may be empty: "a="
            // gives a="".
            valor = a.mid(inicio, i - inicio);
            if (valor.contains(QLatin1Char('"')) || valor.contains(QLatin1Char('\'')))
                return QString();
        }
        branco();
        nomes << nome;
        // Double quotes are written whatever the source used, which is why a double quote inside
        // the value has to be escaped.
        saida += QLatin1Char(' ') + nome + QStringLiteral("=\"") + mensagens::Escapar(valor) +
                 QLatin1Char('"');
    }
    return saida;
}

// At level 2 with 3 blanks per level this gives 6 blanks; a negative size counts as zero.
QString TGerador::Identacao() const {
    if (!Opcoes.IdentarXML)
        return QString();
    return QString(qMax(0, Opcoes.TamanhoIdentacao) * Opcoes.NivelIdentacao(), QLatin1Char(' '));
}

// A blank message adds nothing, so wCampo can call this without testing whether it found a
// problem.
void TGerador::wAlerta(const QString& id, const QString& tag, const QString& descricao,
                       const QString& alerta) {
    if (alerta.trimmed().isEmpty())
        return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), tagNivel_);
    linha.replace(QLatin1String("%TAG%"), tag);
    linha.replace(QLatin1String("%ID%"), id);
    linha.replace(QLatin1String("%MSG%"), alerta);
    linha.replace(QLatin1String("%DESCRICAO%"), descricao.trimmed());
    ListaDeAlertas.append(linha);
}

void TGerador::wGrupo(const QString& tag, const QString& id, bool identar) {
    const bool fim = tag.startsWith(QLatin1Char('/'));
    const QString nomeSemBarra = Prefixo + (fim ? tag.mid(1) : tag);
    const QString nome = fim ? QLatin1Char('/') + nomeSemBarra : nomeSemBarra;
    IDNivel = id.toUpper();

    const QString marca = QLatin1Char('<') + nomeSemBarra + QLatin1Char('>');
    if (!fim) {
        tagNivel_ += marca;
    } else if (nomeSemBarra.startsWith(QLatin1String("det"))) {
        // The start tag may have been opened with attributes, which an exact "<det>" would not
        // match, so the chain is cut from "<det" on, along with the groups opened after it.
        const int det = tagNivel_.indexOf(QLatin1String("<det"));
        if (det >= 0)
            tagNivel_.truncate(det);
    } else {
        const int pos = tagNivel_.indexOf(marca);
        if (pos >= 0)
            tagNivel_.remove(pos, marca.size());
    }

    // The level drops before an end tag is written and rises after a start tag, so both stand in
    // the same column. Pass the same identar when opening and closing a group, or the level
    // drifts.
    if (identar && fim)
        Opcoes.SetNivelIdentacao(Opcoes.NivelIdentacao() - 1);
    const QString texto = QLatin1Char('<') + nome + QLatin1Char('>');
    ArquivoFormatoXML += Opcoes.IdentarXML ? Identacao() + texto + kCRLF : texto;
    if (identar && !fim)
        Opcoes.SetNivelIdentacao(Opcoes.NivelIdentacao() + 1);
}

// Expects atributo and conteudo already escaped. atributo brings its own leading blank, so it is
// joined directly to the name.
void TGerador::Escrever(const QString& nome, const QString& atributo, const QString& conteudo,
                        bool vazio) {
    const QString fimLinha = Opcoes.IdentarXML ? kCRLF : QString();
    if (vazio) {
        // Indented empty elements are written without their attribute.
        const QString atr = Opcoes.IdentarXML ? QString() : atributo;
        const QString tag =
            Opcoes.TagVaziaNoFormatoResumido
                ? QLatin1Char('<') + nome + atr + QStringLiteral("/>")
                : QLatin1Char('<') + nome + atr + QStringLiteral("></") + nome + QLatin1Char('>');
        ArquivoFormatoXML += Identacao() + tag + fimLinha;
        return;
    }
    ArquivoFormatoXML += Identacao() + QLatin1Char('<') + nome + atributo + QLatin1Char('>') +
                         conteudo + QStringLiteral("</") + nome + QLatin1Char('>') + fimLinha;
}

// Works in a fixed order: format the content, check it, read the attributes, then write. A
// negative ocorrencias leaves before all of this, so it does not warn either.
void TGerador::wCampo(TFxTipoCampo tipo, const QString& idIn, const QString& tagIn, int min,
                      int max, int ocorrencias, const QVariant& valor, const QString& descricao,
                      bool parseTextoXML, const QString& atributo) {
    if (ocorrencias < 0)
        return;
    const QString id = idIn.trimmed();
    const QString tag = tagIn.trimmed();
    const QString nome = Prefixo + tag;

    QString conteudo;
    bool vazio = false;
    // This generator leaves tcDe7 unformatted (empty content), unlike the XML writer.
    const int casas = tipo == T::tcDe7 ? -1 : campo::CasasDecimais(tipo);
    if (casas > 0) {
        bool zero = false;
        // A zero counts as empty only when the field is optional; a mandatory one is written with
        // its decimals.
        conteudo =
            FormatarDecimalXml(valor, casas, Opcoes.DecimalChar, Opcoes.SuprimirDecimais, &zero);
        // The decimal separator takes a character that the caller's limits do not count, so both
        // grow by one. 12.5 as tcDe4 with max 3 becomes "12.5000", 7 characters against 4, and
        // warns.
        if (!Opcoes.SuprimirDecimais) {
            ++min;
            ++max;
        }
        conteudo = PadLeft(conteudo, min);
        vazio = zero && ocorrencias == 0;
    } else {
        campo::TConteudoCampo comum;
        // The result tells whether the type was handled there; otherwise the branches below
        // decide. Invalid content is reported but still written.
        if (campo::FormatarConteudoComum(tipo, valor, min, ocorrencias, comum)) {
            conteudo = comum.texto;
            vazio = comum.vazio;
            if (comum.invalido)
                wAlerta(id, nome, descricao, QStringLiteral("Conteúdo inválido"));
        } else if (tipo == T::tcDatHorCFe) {
            const QDateTime dt = campo::ComoDataHora(valor);
            vazio = campo::DataVazia(dt.date());
            if (!vazio)
                conteudo = dt.toString(QStringLiteral("yyyyMMddHHmmss"));
        } else if (tipo == T::tcBoolStr) {
            conteudo = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        }
        // tcDe7, tcBool, tcDatUSA, tcDatBol: empty content, never empty
    }

    QString mensagem;
    // Measured before the text treatment and the escaping, so "&" counts as one character and not
    // as "&amp;".
    const int tamanho = static_cast<int>(conteudo.size());
    // A min of 0 lets a mandatory field be empty without a warning; the calls for other countries
    // in wCampoCNPJ and wCampoCPF depend on it.
    if (ocorrencias == 1 && vazio && min > 0)
        mensagem = QStringLiteral("Nenhum valor informado");
    else if (tamanho > 0 && tamanho < min)
        mensagem = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (tamanho > max)
        mensagem = QStringLiteral("Tamanho maior que o máximo permitido");
    // The value is quoted as it was given, not as formatted: the warning shows [12.5] while the
    // element holds 12.5000.
    if (!mensagem.isEmpty() && mensagem != QLatin1String("Nenhum valor informado") && !vazio)
        mensagem += QStringLiteral(" [") + valor.toString() + QLatin1Char(']');
    wAlerta(id, nome, descricao, mensagem);

    // The attribute text holds zero or more name=value pairs, each written escaped; a text
    // that does not read as such is a warning and no attribute is written.
    const QString atributos = AtributoEscapado(atributo);
    // AtributoEscapado returns empty both for no attributes and for unreadable ones; the original
    // text tells the two apart.
    if (atributos.isEmpty() && !atributo.trimmed().isEmpty())
        wAlerta(id, nome, descricao,
                QStringLiteral("Atributo inválido [") + atributo.trimmed() + QLatin1Char(']'));

    // Placed after the checks so that validating alone gives the same warnings as writing.
    if (Opcoes.SomenteValidar)
        return;
    // An empty optional element disappears; a mandatory one keeps its place as an empty element.
    if (vazio) {
        if (ocorrencias == 1)
            Escrever(nome, atributos, QString(), true);
        return;
    }
    // Escaped whatever the text treatment: a value never becomes markup.
    const QString texto =
        parseTextoXML ? TratarTexto(conteudo, Opcoes) : mensagens::Escapar(conteudo);
    Escrever(nome, atributos, texto, false);
}

// The length after cleaning decides the element: 1 to 11 characters go out as CPF, more or none as
// CNPJ.
void TGerador::wCampoCNPJCPF(const QString& id1, const QString& id2, const QString& cnpjcpf,
                             bool obrigatorio, bool preencheZeros) {
    QString doc = SomenteAlfanumericos(cnpjcpf.trimmed());
    int n = static_cast<int>(doc.size());
    const int ocorrencia = obrigatorio ? 1 : 0;
    if (n == 0 || n > 11) {
        // "1222333000181" has 13 characters and becomes "01222333000181"; a longer document is cut
        // to 14. An empty one is filled only when mandatory.
        if (preencheZeros && n != 14 && (obrigatorio || n > 0)) {
            doc = PadLeft(doc, 14).left(14);
            n = 14;
        }
        wCampo(T::tcStr, id1, QStringLiteral("CNPJ"), 0, 14, ocorrencia, doc);
        if (n > 0 && !ValidarCNPJ(doc).isEmpty())
            wAlerta(id1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"),
                    QStringLiteral("Conteúdo inválido"));
    } else {
        if (preencheZeros && n != 11) {
            doc = PadLeft(doc, 11);
            n = 11;
        }
        wCampo(T::tcStr, id2, QStringLiteral("CPF"), 0, 11, ocorrencia, doc);
        if (!ValidarCPF(doc).isEmpty())
            wAlerta(id2, QStringLiteral("CPF"), QStringLiteral("CPF"),
                    QStringLiteral("Conteúdo inválido"));
    }
    // Reached only with preencheZeros off, since filling always leaves 11 or 14 characters, or
    // none for an optional empty document.
    if (n != 0 && n != 11 && n != 14)
        wAlerta(id1 + QLatin1Char('-') + id2, QStringLiteral("CNPJ-CPF"),
                QStringLiteral("CNPJ/CPF"), QStringLiteral("Conteúdo inválido"));
}

// With a cPais other than 1058 the given number is ignored and an empty CNPJ element is written,
// without a warning.
void TGerador::wCampoCNPJ(const QString& id, const QString& cnpj, int cPais, bool obrigatorio) {
    if (cPais != 1058) {
        wCampo(T::tcStr, id, QStringLiteral("CNPJ"), 0, 0, 1, QString());
        return;
    }
    const QString doc = SomenteAlfanumericos(cnpj);
    // An alphanumeric CNPJ is no digit string: written as text, checked by the validator.
    const TFxTipoCampo tipo = doc.isEmpty() || SoDigitos(doc) ? T::tcEsp : T::tcStr;
    wCampo(tipo, id, QStringLiteral("CNPJ"), 14, 14, obrigatorio ? 1 : 0, doc,
           QStringLiteral("CNPJ(MF)"));
    if (!doc.isEmpty() && !ValidarCNPJ(doc).isEmpty())
        wAlerta(id, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"),
                QStringLiteral("Conteúdo inválido"));
}

// Follows wCampoCNPJ, but stays with tcEsp whatever the characters, so a letter in a CPF is
// reported by wCampo.
void TGerador::wCampoCPF(const QString& id, const QString& cpf, int cPais, bool obrigatorio) {
    if (cPais != 1058) {
        wCampo(T::tcStr, id, QStringLiteral("CPF"), 0, 0, 1, QString());
        return;
    }
    const QString doc = SomenteAlfanumericos(cpf);
    wCampo(T::tcEsp, id, QStringLiteral("CPF"), 11, 11, obrigatorio ? 1 : 0, doc,
           QStringLiteral("CPF"));
    if (!doc.isEmpty() && !ValidarCPF(doc).isEmpty())
        wAlerta(id, QStringLiteral("CPF"), QStringLiteral("CPF"),
                QStringLiteral("Conteúdo inválido"));
}

// Adds no indentation or line end, and groups opened inside the text do not enter the chain used
// in warnings.
void TGerador::wTexto(const QString& texto) {
    ArquivoFormatoXML += texto;
}

bool TGerador::SalvarArquivo(const QString& caminhoArquivo, TpcnFormatoGravacao formato) const {
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // an existing file as it was. commit also returns false after a failed write, so the result of
    // write needs no test of its own.
    QSaveFile f(caminhoArquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QString& texto =
        formato == TpcnFormatoGravacao::fgXML ? ArquivoFormatoXML : ArquivoFormatoTXT;
    f.write(texto.toUtf8());
    return f.commit();
}

void TGerador::gtNivel(int /*nivel*/) {}
void TGerador::gtCampo(const QString& /*tag*/, const QString& /*conteudo*/) {}
void TGerador::gtAjustarRegistros(const QString& /*id*/) {}

}  // namespace dfe
