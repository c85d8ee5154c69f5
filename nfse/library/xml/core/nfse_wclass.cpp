/*
 * Common ground for the writers of service invoices: it sets the layout options, builds the
 * description text from the service items and offers helpers for identifiers, tax numbers, item
 * codes and rates. The constructor fills the options with defaults adjusted by the provider's
 * parameters, and the later methods read them along with the NFSe the caller assigns. The
 * generating methods for XML and INI only throw here, so a concrete writer has to bring its own.
 * The provider may be null, which leaves the defaults in force, and several methods also accept a
 * null NFSe. The service code table has its own load step, which comes before descriptions are
 * looked up.
 */
#include "nfse/library/xml/core/nfse_wclass.h"

#include <string>

#include "dfe/util/core/dfe_util.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/xml/core/tabela_servicos.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

using dfe::TFxTipoCampo;
using dfe::TFxXmlNode;
using platform::base::Currency;

namespace {

// A value in its shortest decimal form: no trailing zeros, no thousands separator.
QString NumeroCurto(Currency valor, QChar decimal) {
    // Raw counts ten-thousandths, so 10.5 is 105000: 10 before the separator and 5000 after it.
    const qint64 raw = valor.Raw();
    const bool negativo = raw < 0;
    // The lowest qint64 has no positive counterpart, so negating it directly would overflow.
    // Adding one first, negating, and adding the one back as unsigned gives the right magnitude
    // for every negative value.
    const quint64 a = negativo ? static_cast<quint64>(-(raw + 1)) + 1 : quint64(raw);
    QString texto = QString::number(a / 10000);
    // The padding to four digits keeps the place value: 1.05 has remainder 500, which must become
    // 0500 and then 05. Unpadded it would end up as 1.5.
    QString fracao = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
    while (fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    // A whole number loses all four fraction digits above and gets no separator: 21 is written as
    // 21.
    if (!fracao.isEmpty())
        texto += decimal + fracao;
    if (negativo && a != 0)
        texto.prepend(QLatin1Char('-'));
    return texto;
}

// A JSON string literal of the text: the quote, the backslash and the control characters with
// a letter of their own after a backslash, any other control character as \uXXXX.
QString TextoJson(const QString& texto) {
    // Parallel to kLetras: the character at one index here is written as a backslash and the
    // letter at the same index there. Both must keep the same order, and the 7 in the search below
    // must match their length.
    static constexpr char16_t kComLetra[] = u"\"\\\n\r\t\b\f";
    static constexpr char kLetras[] = "\"\\nrtbf";
    QString r = QStringLiteral("\"");
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const char16_t* p = std::char_traits<char16_t>::find(kComLetra, 7, u);
        if (p) {
            r += QLatin1Char('\\');
            r += QLatin1Char(kLetras[p - kComLetra]);
        } else if (u < 0x20)
            r += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            r += c;
    }
    return r + QLatin1Char('"');
}

}  // namespace

// owner_ is set before the body because Configuracao asks it for parameters. A call made from a
// constructor runs this class's Configuracao even if a derived class overrides it, so a derived
// writer's own settings have to be applied after this constructor.
TNFSeWClass::TNFSeWClass(IFxNFSeXProvider* aOwner) : owner_(aOwner) {
    Init();
    Configuracao();
}

TNFSeWClass::~TNFSeWClass() = default;

std::unique_ptr<dfe::TFxXmlWriterOptions> TNFSeWClass::CriarOpcoes() {
    return std::make_unique<TXmlWriterOptions>();
}

// NomeClasse goes in front of the message so that it tells which writer lacks the method.
bool TNFSeWClass::GerarXml() {
    throw EFxNFSeException(NomeClasse() + QStringLiteral(".GerarXml, não implementado"));
}

QString TNFSeWClass::GerarIni() {
    throw EFxNFSeException(NomeClasse() + QStringLiteral(".GerarIni, não implementado"));
}

QString TNFSeWClass::GerarIniIBSCBSDPS(const TIBSCBSDPS&) {
    throw EFxNFSeException(NomeClasse() + QStringLiteral(".GerarIni, não implementado"));
}

QString TNFSeWClass::GerarIniValoresIBSCBS(const Tvalorestrib&) {
    throw EFxNFSeException(NomeClasse() + QStringLiteral(".GerarIni, não implementado"));
}

// Without a provider each parameter counts as absent, which lets Configuracao run on its defaults.
bool TNFSeWClass::TemParametro(const QString& nome) const {
    return owner_ && owner_->ConfigGeral().Params().TemParametro(nome);
}

// Sets every option to a fixed start and then applies parameters, so calling it again discards
// changes made to these fields in between.
void TNFSeWClass::Configuracao() {
    FormatoEmissao = TFxTipoCampo::tcDatHor;
    FormatoCompetencia = TFxTipoCampo::tcDatHor;
    FormatoItemListaServico = TFormatoItemListaServico::filsComFormatacao;
    // These four checks are not exclusive: each match overwrites the one before, so the last one
    // present wins. With both NaoFormatarItemServico and FormatarItemServicoNaoSeAplica set, the
    // code is left as it came.
    if (TemParametro(QStringLiteral("NaoFormatarItemServico")))
        FormatoItemListaServico = TFormatoItemListaServico::filsSemFormatacao;
    if (TemParametro(QStringLiteral("NaoFormatarItemServicoSemZeroEsquerda")))
        FormatoItemListaServico = TFormatoItemListaServico::filsSemFormatacaoSemZeroEsquerda;
    if (TemParametro(QStringLiteral("FormatarItemServicoSemZeroEsquerda")))
        FormatoItemListaServico = TFormatoItemListaServico::filsComFormatacaoSemZeroEsquerda;
    if (TemParametro(QStringLiteral("FormatarItemServicoNaoSeAplica")))
        FormatoItemListaServico = TFormatoItemListaServico::filsNaoSeAplica;
    FormatoAliq =
        TemParametro(QStringLiteral("Aliquota2Casas")) ? TFxTipoCampo::tcDe2 : TFxTipoCampo::tcDe4;
    DivAliq100 = TemParametro(QStringLiteral("Dividir100"));
    NrMinExigISS = 1;
    NrMaxExigISS = 1;
    NrOcorrItemListaServico = 1;
    GerarIDRps = false;
    GerarNSRps = true;
    NrOcorrtpOper = 0;
    NrOcorrindDest = 1;
    NrOcorrCST = 1;
    NrOcorrcCredPres = 0;
    NrOcorrCSTReg = 1;
    NrOcorrtpAmb = 1;
    NrOcorrfinNFSe = 1;
    NrOcorrindFinal = 0;
    NrOcorrcIndOp = 1;
    NrOcorrnNFSe = 1;
    TagIBSCBS = QStringLiteral("IBSCBS");
    TagCST = QStringLiteral("CST");
    TagCSTReg = QStringLiteral("CSTReg");
    GerarDest = true;
    GerarImovel = true;
    GerargReeRepRes = true;
    GerarTribRegular = true;
    GerargDif = true;
    IDNFSeVazio = false;
    IDDPSVazio = false;
    GerarIBSCBSNFSe = false;
    TamMinimo = 1;
}

// The table, its source lines and FpLinhasCarregadasW are the same members that
// ItemListaServicoDescricao passes on, so the two calls must keep working on one set.
void TNFSeWClass::CarregarIniParamsTab(bool SomenteUmaVez) {
    CarregarIniTabelaServicos(owner_, SomenteUmaVez, FpIniParamsTabCarregado, ParamsTabW,
                              IniParamsTabW, FpLinhasCarregadasW);
}

QString TNFSeWClass::ItemListaServicoDescricao(const QString& Codigo) {
    return DescricaoTabelaServicos(owner_, IniParamsTabW, ParamsTabW, FpLinhasCarregadasW, Codigo);
}

// Looks in IniParams, which is separate from the service table: loading that table has no effect
// here.
void TNFSeWClass::ObterNomeMunicipioUF(int Codigo, QString& xUF, QString& xMunicipio) const {
    NomeMunicipioUF(IniParams, Codigo, xUF, xMunicipio);
}

// Builds the whole text first and replaces Discriminacao at the end. With no NFSe or no items it
// returns early, and a description already there stays as it was.
void TNFSeWClass::GerarDiscriminacao() {
    if (!NFSe || NFSe->Servico.ItemServico.IsEmpty())
        return;
    const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
    QString texto;
    switch (FormatoDiscriminacao) {
        case TFormatoDiscriminacao::fdTabulado: {
            // The separator follows the writer's options, so the same quantity may appear as 10.5
            // or 10,5 in this form.
            const QChar d = Opcoes().DecimalChar;
            for (int i = 0; i < itens.Count(); ++i) {
                const TItemServicoCollectionItem& it = itens[i];
                // Each item becomes one double-bracketed group and the groups follow each other
                // without a separator: {[[Descricao=A]...][[Descricao=B]...]}. The text fields are
                // copied without escaping, so the form relies on descriptions that hold no
                // brackets of their own.
                texto += QStringLiteral("[[Descricao=") + it.Descricao + QStringLiteral("]") +
                         QStringLiteral("[ItemServico=") + it.ItemListaServico +
                         QStringLiteral("]") + QStringLiteral("[Quantidade=") +
                         NumeroCurto(it.Quantidade, d) + QStringLiteral("][ValorUnitario=") +
                         NumeroCurto(it.ValorUnitario, d) + QStringLiteral("][ValorServico=") +
                         NumeroCurto(it.ValorTotal, d) + QStringLiteral("][ValorBaseCalculo=") +
                         NumeroCurto(it.BaseCalculo, d) + QStringLiteral("][Aliquota=") +
                         NumeroCurto(it.Aliquota, d) + QStringLiteral("][DescontoIncondicionado=") +
                         NumeroCurto(it.DescontoIncondicionado, d) + QStringLiteral("]]");
            }
            texto = QLatin1Char('{') + texto + QLatin1Char('}');
            break;
        }
        case TFormatoDiscriminacao::fdJson: {
            // Valid JSON whatever the locale: escaped strings, "." in numbers.
            const QChar d = QLatin1Char('.');
            for (int i = 0; i < itens.Count(); ++i) {
                const TItemServicoCollectionItem& it = itens[i];
                // The comma goes before every item but the first, so the array has none at its
                // end.
                if (i > 0)
                    texto += QLatin1Char(',');
                // The texts are quoted and escaped by TextoJson while the amounts stay bare
                // numbers. Unlike the bracket form, this one carries no DescontoIncondicionado.
                texto += QStringLiteral("{\"Descricao\":") + TextoJson(it.Descricao) +
                         QStringLiteral(",\"ItemServico\":") + TextoJson(it.ItemListaServico) +
                         QStringLiteral(",\"Quantidade\":") + NumeroCurto(it.Quantidade, d) +
                         QStringLiteral(",\"ValorUnitario\":") + NumeroCurto(it.ValorUnitario, d) +
                         QStringLiteral(",\"ValorServico\":") + NumeroCurto(it.ValorTotal, d) +
                         QStringLiteral(",\"ValorBaseCalculo\":") + NumeroCurto(it.BaseCalculo, d) +
                         QStringLiteral(",\"Aliquota\":") + NumeroCurto(it.Aliquota, d) +
                         QLatin1Char('}');
            }
            texto = QLatin1Char('[') + texto + QLatin1Char(']');
            break;
        }
        default: {
            // The configured break goes before each description, the first included: with ";" the
            // items A and B give ";A;B". Without a provider the descriptions are joined directly.
            const QString quebra = owner_ ? owner_->ConfigGeral().QuebradeLinha : QString();
            for (int i = 0; i < itens.Count(); ++i)
                texto += quebra + itens[i].Descricao;
            break;
        }
    }
    NFSe->Servico.Discriminacao = texto;
}

// Without an NFSe the key is taken from an empty identifier, so a name is still returned.
QString TNFSeWClass::ObterNomeArquivo() const {
    return dfe::util::ExtrairChaveDoId(NFSe ? NFSe->InfID.ID : QString()) + QStringLiteral(".xml");
}

// Takes ownership of the child. When the parent is null the child is destroyed on return, and a
// null child is skipped, so callers can pass on an optional node unchecked.
void TNFSeWClass::Anexar(TFxXmlNode* pai, std::unique_ptr<TFxXmlNode> filho) {
    if (pai && filho)
        pai->AppendChild(std::move(filho));
}

// ---- municipal-layout helpers ----

void TNFSeWClass::DefinirIDRps() {
    if (NFSe)
        NFSe->InfID.ID = QStringLiteral("Rps_") +
                         platform::fxutil::SomenteNumeros(NFSe->IdentificacaoRps.Numero) +
                         NFSe->IdentificacaoRps.Serie;
}

// Writes the same InfID.ID as DefinirIDRps with another prefix, so whichever is called last
// decides the identifier.
void TNFSeWClass::DefinirIDDeclaracao() {
    if (NFSe)
        NFSe->InfID.ID = QStringLiteral("Dec_") +
                         platform::fxutil::SomenteNumeros(NFSe->IdentificacaoRps.Numero) +
                         NFSe->IdentificacaoRps.Serie;
}

// Letters are kept and put in upper case, since a CNPJ may be alphanumeric; only the punctuation
// goes.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarCNPJ(const QString& CNPJ) {
    return AddNode(TFxTipoCampo::tcStr, "#34", "Cnpj", 14, 14, 1,
                   platform::fxutil::SomenteLetrasENumeros(CNPJ).toUpper(),
                   QStringLiteral("CNPJ(MF)"));
}

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarCPFCNPJ(const QString& CPFCNPJ) {
    auto no = CreateElement(QStringLiteral("CpfCnpj"));
    const QString doc = platform::fxutil::SomenteLetrasENumeros(CPFCNPJ).toUpper();
    // The length is measured after the punctuation is gone: 123.456.789-09 comes down to 11
    // characters and becomes Cpf, a 14-character number becomes Cnpj. An empty document also takes
    // the Cpf branch.
    if (doc.size() > 11)
        Anexar(no.get(), AddNode(TFxTipoCampo::tcStr, "#34", "Cnpj", 14, 14, 1, doc,
                                 QStringLiteral("CNPJ(MF)")));
    else
        Anexar(no.get(),
               AddNode(TFxTipoCampo::tcStr, "#34", "Cpf", 11, 11, 1, doc, QStringLiteral("CPF")));
    return no;
}

// First brings the code to one dotted form, then derives the requested format from it. From 0701
// the results are 07.01, 0701, 7.01 without the leading zero, and 701 without dot or zero.
QString TNFSeWClass::FormatarItemServico(const QString& Codigo, TFormatoItemListaServico Formato) {
    if (Formato == TFormatoItemListaServico::filsNaoSeAplica)
        return Codigo;
    QString d = platform::fxutil::SomenteNumeros(Codigo);
    QString normal;
    // More than four digits means three groups: 10101 is padded to 010101 and gives 01.01.01. Up
    // to four means two: 101 gives 01.01, 1 gives 00.01 and an empty code 00.00. Padding never
    // shortens, so digits beyond the sixth stay in the last group.
    if (d.size() > 4) {
        d = d.rightJustified(6, QLatin1Char('0'));
        normal = d.left(2) + QLatin1Char('.') + d.mid(2, 2) + QLatin1Char('.') + d.mid(4);
    } else {
        d = d.rightJustified(4, QLatin1Char('0'));
        normal = d.left(2) + QLatin1Char('.') + d.mid(2);
    }
    // Drops a single zero only: 00.01 becomes 0.01, and 14.01 is unchanged.
    const auto semZero = [](QString s) {
        if (s.startsWith(QLatin1Char('0')))
            s.remove(0, 1);
        return s;
    };
    switch (Formato) {
        case TFormatoItemListaServico::filsSemFormatacao:
            // Takes the digits from the padded form and not from Codigo, so 701 comes out as 0701.
            return platform::fxutil::SomenteNumeros(normal);
        case TFormatoItemListaServico::filsComFormatacaoSemZeroEsquerda:
            return semZero(normal);
        case TFormatoItemListaServico::filsSemFormatacaoSemZeroEsquerda:
            return semZero(platform::fxutil::SomenteNumeros(normal));
        default:
            return normal;
    }
}

// A value below 1 is taken as a fraction and scaled, so 0.05 and 5 both become 5, or 0.05 with
// DivPor100. A percentage under one cannot be told from a fraction: 0.5 is read as 50 percent.
// Exactly 1 stays 1.
double TNFSeWClass::NormatizarAliquota(double Aliquota, bool DivPor100) {
    double r = Aliquota < 1 ? Aliquota * 100 : Aliquota;
    if (DivPor100)
        r /= 100;
    return r;
}

}  // namespace nfse::library
