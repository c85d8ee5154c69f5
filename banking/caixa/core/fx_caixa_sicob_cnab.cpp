// CNAB 240 and CNAB 400 remittances and returns of the Caixa SICOB layout.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/caixa/core/fx_caixa_detalhe400.h"
#include "banking/caixa/core/fx_caixa_sicob.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// 1 January 2000 as a day count: a discount date up to it is written "777777".
constexpr TDateTime k2000 = 36526;

// Any kind other than pFisica is written as "2".
QString TipoInscricao240(const TFxCedente& c) {
    return c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

// The code is the position in the list plus one: "CH" is 01, "DM" 02 and "PC" 22. Inserting or
// reordering an entry would change the codes of those after it. An unknown kind gives "99".
QString Especie240(const QString& especie) {
    static const char* const kSiglas[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                          "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                          "RC",  "FAT", "ND",  "AP", "ME",  "PC"};
    for (int i = 0; i < static_cast<int>(std::size(kSiglas)); ++i) {
        if (especie == QLatin1String(kSiglas[i])) {
            return CodigoDoisDigitos(i + 1);
        }
    }
    return QStringLiteral("99");
}

// CNAB 400 has its own numbering, so the codes cannot be shared with Especie240: "DS" is 12 here
// and 04 there. A kind outside this shorter list gives "00".
QString Especie400(const QString& especie) {
    struct Linha {
        const char* sigla;
        const char* codigo;
    };
    static const Linha kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                                      {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
    for (const Linha& l : kEspecies) {
        if (especie == QLatin1String(l.sigla)) {
            return QString::fromLatin1(l.codigo);
        }
    }
    return QStringLiteral("00");
}

// Unlike the beneficiary's kind, the payer's has a code for other persons and "0" for a value that
// is none of the three.
QString TipoPagador240(TFxPessoa tipo) {
    switch (tipo) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        case pOutras:
            return QStringLiteral("9");
        default:
            return QStringLiteral("0");
    }
}

}  // namespace

// Returns the file header and the batch header as one text joined by a line break, so the two
// records take a single item of the remittance list. The trailer's counts rely on this. It also
// resets the counters that number the segments.
QString TFxCaixaEconomicaSICOB::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    const QDateTime agora = boleto.Agora();
    const TFxTitulo* primeiro =
        boleto.ListadeBoletos.Count() > 0 ? &boleto.ListadeBoletos[0] : nullptr;
    // The first title is needed because CalcularDVCedente takes a title by reference. An empty
    // list stops here, before the pointer is used.
    if (primeiro == nullptr) {
        throw EFxBoleto(QStringLiteral("Lista de Boletos está vazia"));
    }
    const QString codigo = SomenteNumeros(c.CodigoCedente);
    const QString dvComAgencia = CalcularDVCedente(*primeiro, true);
    febraban240::Empresa e;
    e.banco = fpNumero;
    e.tipoInscricao = TipoInscricao240(c);
    e.documento = c.CNPJCPF();
    e.agencia = SomenteNumeros(c.Agencia());
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito).left(1);
    e.conta = SomenteNumeros(c.CodigoCedente.right(8));
    e.contaDigito = CalcularDVCedente(*primeiro, false);
    // The file header takes this digit over the 8-digit account, while segment P takes it over 12
    // positions. The two can differ for the same beneficiary.
    e.digitoAgenciaConta = CalcularDVAgenciaCodigo(true);
    e.nome = c.Nome;
    using enum TipoCampoCnab;
    // The agreement fields carry the branch, the beneficiary code and its digit.
    const QString arquivo = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
        {QStringLiteral("CAIXA ECONOMICA FEDERAL"), agora, numeroRemessa, 30},
        {
            {33, 4, Num, e.agencia.right(4), "agência"},
            {37, 11, Num, codigo, "código do cedente"},
            {48, 1, Fixo, dvComAgencia, "dígito do código do cedente"},
            {49, 4, Brancos},
            {192, 20, Alfa,
             boleto.Homologacao ? QStringLiteral("REMESSA-TESTE")
                                : QStringLiteral("REMESSA-PRODUCAO"),
             "uso da empresa"},
        });
    // The same 20 agreement positions sit one place further right in the batch header: branch
    // 34-37, code 38-48, digit 49 and blanks 50-53.
    const QString lote = febraban240::HeaderLote(
        Registro(240, QStringLiteral("header de lote CNAB 240")), e, {20, numeroRemessa, agora},
        {
            {12, 2, Fixo, "00", "uso exclusivo"},
            {34, 4, Num, e.agencia.right(4), "agência"},
            {38, 11, Num, codigo, "código do cedente"},
            {49, 1, Fixo, dvComAgencia, "dígito do código do cedente"},
            {50, 4, Brancos},
        });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Writes segments P, Q and R of one title as one text with line breaks, which takes one item of
// the remittance list. Numbering and totals come from the members that GerarRegistroHeader240
// resets, so the header must be made first and the titles passed in file order.
QString TFxCaixaEconomicaSICOB::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // Built before anything else: the 15-digit form throws here, and the title is then neither
    // numbered nor added to the total.
    const QString nossoNumero = NossoNumeroComDigito(titulo, "nosso número (segmento P)");
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const bool comJuros = titulo.ValorMoraJuros > 0;
    const bool comDesconto = titulo.ValorDesconto > Currency();
    // Protest and write-off count only when their date is later than the due date. A date equal to
    // or before it is sent as no protest or no write-off, with zero days.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    const bool comAvalista = !avalista.NomeAvalista.isEmpty();
    // Each title uses three record numbers in the batch. The third title has titulosEscritos_ at
    // 2, so its segments are 7, 8 and 9.
    const int base = 3 * titulosEscritos_;

    febraban240::Empresa e;
    e.banco = fpNumero;
    e.agencia = SomenteNumeros(c.Agencia());
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito).left(1);
    e.conta = SomenteNumeros(c.CodigoCedente.right(8));
    e.contaDigito = CalcularDVCedente(titulo, false);
    e.digitoAgenciaConta = CalcularDVAgenciaCodigo(false);
    febraban240::TituloP dp;
    dp.carteira = QStringLiteral("1");
    dp.tipoDocumento = QStringLiteral("2");
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = Especie240(titulo.EspecieDoc);
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    dp.codigoJuros = comJuros ? QStringLiteral("1") : QStringLiteral("0");
    // Interest without a date of its own starts the day after the due date, as a TDateTime counts
    // in days. Without interest the date is zero, even if the title holds one.
    dp.dataJuros = !comJuros                  ? TDateTime(0)
                   : titulo.DataMoraJuros > 0 ? titulo.DataMoraJuros
                                              : titulo.Vencimento() + 1;
    dp.juros = titulo.ValorMoraJuros;
    dp.codigoDesconto = comDesconto ? QStringLiteral("1") : QStringLiteral("0");
    dp.dataDesconto = comDesconto ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    // A blank SeuNumero is replaced by the document number, so the company's field still
    // identifies the title.
    dp.usoEmpresa =
        titulo.SeuNumero.trimmed().isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    dp.codigoProtesto = protesto ? QStringLiteral("1") : QStringLiteral("3");
    dp.diasProtesto = protesto ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto()) : 0;
    dp.codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("2");
    dp.diasBaixa = baixa ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0;

    using enum TipoCampoCnab;
    // The field at 47 takes 11 positions: the ten of the formatted number and its digit at 57.
    // LerRetorno240 reads the ten back without the digit. Positions 38-46 before it are sent
    // blank.
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, base + 1, "P", movimento}, dp,
        {
            {38, 9, Brancos},
            {47, 11, Num, SomenteNumeros(nossoNumero), "nosso número"},
            {61, 2, Fixo, EmissaoEntregaFebrabanOuErro(c.ResponEmissao),
             "emissão e entrega do boleto"},
            {63, 11, Alfa, titulo.NumeroDocumento, "número do documento"},
            {74, 4, Brancos},
            {106, 1, Zeros},
            {230, 11, Brancos},
        });

    febraban240::Pagador pq = Pagador240(sacado);
    pq.tipoInscricao = TipoPagador240(sacado.TipoPessoa);
    // The name decides whether there is a guarantor. Without one the kind is "0" and the document
    // empty, even if the title has a document filled in for him.
    pq.tipoInscricaoAvalista =
        comAvalista ? TipoPagador240(avalista.TipoPessoa) : QStringLiteral("0");
    pq.documentoAvalista = comAvalista ? avalista.CNPJCPF : QString();
    const QString q =
        febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                               {fpNumero, base + 2, "Q", movimento}, pq, {{210, 31, Brancos}});

    febraban240::TituloR dr;
    MultaSegmentoR(titulo, dr);
    const QString r = febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                                             {fpNumero, base + 3, "R", movimento}, dr,
                                             {{18, 48, Brancos}, {90, 151, Brancos}});
    // The counters move only after the three segments are built, so an error in one of them leaves
    // the numbering and the total as they were.
    ++titulosEscritos_;
    totalTitulos_ += titulo.ValorDocumento();
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
}

// The counts come from the number of list items, so the list must hold the header item and one
// item per title, without the trailer. With two titles there are 3 items: the batch has 3*3 - 1 =
// 8 records (six segments, its header and its trailer), the file 3*2 + 4 = 10, and there are 2
// titles.
QString TFxCaixaEconomicaSICOB::GerarRegistroTrailler240(const QStringList& remessa) {
    const int itens = static_cast<int>(remessa.size());
    using enum TipoCampoCnab;
    const QString trailers = febraban240::TrailersCobrancaSimples(
        Registro(240, QStringLiteral("trailer de lote CNAB 240")),
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, 3 * itens - 1,
        3 * (itens - 1) + 4, itens - 1, totalTitulos_, {{93, 148, Brancos}}, {{30, 211, Brancos}});
    // The reset must come after the trailers are built, since they use totalTitulos_.
    ReiniciarContadores();
    return trailers;
}

// Reads the file data from the first two lines, then fills one title from each pair of segments T
// and U. The beneficiary's name, document and account change only when LeCedenteRetorno is set,
// but his kind of registration is taken from the batch header in both cases.
void TFxCaixaEconomicaSICOB::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno lote = Linha(retorno, 1);
    // Position 143 tells a return from a remittance. This is checked before any data of the
    // collection or the beneficiary is changed.
    if (header.Copiar(143, 1) != QLatin1String("2")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    // The guard covers the size changes made for each title below and restores the layout's own
    // size on leaving, also when a damaged line throws.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    const QString agencia = header.Aparado(53, 5);
    const QString conta = header.Aparado(63, 8);
    const QString digitoConta = header.Copiar(72, 1);
    const QString nome = header.Aparado(73, 30);
    const TFxPessoaCedente tipo = lote.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica;
    // The document is aligned to the right and ends at position 33. A CNPJ is the last 14 of the
    // 15 positions from 19, a CPF the 11 positions from 23.
    const QString documento =
        tipo == pJuridica ? lote.Copiar(19, 15).right(14).trimmed() : lote.Copiar(23, 11).trimmed();
    boleto.DataArquivo = header.Data(144, 146, 148, 4);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    // A zero date in the batch header means no credit date, and the value already held is kept.
    if (lote.Inteiro(200, 8, 0) > 0) {
        boleto.DataCreditoLanc = lote.Data(200, 4);
    }
    c.SetTipoInscricao(tipo);

    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        GuardarContaCedente(c, agencia, conta, digitoConta);
        c.SetTipoInscricao(tipo);
    }

    // The pointer lives outside the lambda because segment U carries on the title opened by the
    // last T. A U that comes before any T is ignored.
    TFxTitulo* t = nullptr;
    LerSegmentos240(*this, retorno, [&](LinhaRetorno& linha, const QString& segmento) {
        if (segmento == QLatin1String("T")) {
            t = AbrirTituloSegmentoT240(*this, linha, static_cast<int>(linha.Inteiro(16, 2, 0)));
            // The size is set from the title's wallet before SetNossoNumero receives the number.
            fpTamanhoMaximoNossoNum = CalcularTamMaximoNossoNumero(t->Carteira(), {}, c.Convenio);
            t->SeuNumero = linha.Copiar(59, 11);
            t->NumeroDocumento = linha.Copiar(106, 25);
            // Ten positions are read and the digit at 57 is left out, because ChaveNossoNumero
            // compares numbers without it.
            t->SetNossoNumero(linha.Copiar(47, 10));
            const QString motivo = linha.Copiar(214, 2);
            // Code and description are added together, so the two lists keep the same length and
            // order. The translation needs the occurrence type, which the title has had since it
            // was opened.
            if (motivo.trimmed() != QLatin1String("00")) {
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                    t->OcorrenciaOriginal.Tipo, static_cast<int>(linha.Inteiro(214, 2, 0))));
            }
            LerVencimentoEValorSegmentoT240(linha, *t, 78, 4);
        } else if (segmento == QLatin1String("U") && t != nullptr) {
            // The strictness of the line depends on the occurrence found in segment T, and is set
            // before the amounts and dates of U are read.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            LerEncargosSegmentoU240(linha, *t);
            t->ValorRecebido = linha.Valor(78, 15);
            t->ValorOutrasDespesas = linha.Valor(108, 15);
            t->ValorOutrosCreditos = linha.Valor(123, 15);
            LerDatasSegmentoU240(linha, *t, 8);
        }
    });
}

// Starts the remittance with a single record. The detail takes its sequence number from the size
// of the list, so this header has to be the first item.
void TFxCaixaEconomicaSICOB::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    if (boleto.ListadeBoletos.Count() == 0) {
        throw EFxBoleto(QStringLiteral("Lista de Boletos está vazia"));
    }
    using enum TipoCampoCnab;
    // The fields listed here lie over the common header. The beneficiary code goes as the 16
    // digits of MontarCampoCodigoCedente, without its dots and dash, at 27-42. In the date format
    // the capital "MM" matters: in Qt "mm" means minutes.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(Cedente().Nome,
                               platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {27, 16, Num, SomenteNumeros(MontarCampoCodigoCedente(boleto.ListadeBoletos[0])),
             "código do cedente"},
            {43, 4, Brancos},
            {77, 3, Num, fpNumero, "número do banco"},
            {80, 15, Alfa, QStringLiteral("C ECON FEDERAL"), "nome do banco"},
            {95, 6, Fixo, boleto.Agora().toString(QStringLiteral("ddMMyy")), "data de gravação"},
            {101, 289, Brancos},
            {390, 5, Num, numeroRemessa, "número da remessa"},
        }));
}

// Adds one detail record to the list and leaves the title unchanged. The fields from
// CamposDetalheCaixa400 are the base, and those listed at the end are laid over them.
void TFxCaixaEconomicaSICOB::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const int carteira = CodigoCarteira400(titulo.Carteira());
    // Wallets whose number the bank gives (and "CR" the bank issues) send zeros and no digit.
    const bool numeroDoBanco = carteira == 11 || (carteira == 12 && c.ResponEmissao != tbCliEmite);
    // Both forms have 11 characters, split below into ten at 63 and the digit at 73. In the bank's
    // form the eleventh is a blank, not a zero. As NossoNumeroComDigito is called only for the
    // client's numbers, only those can be refused for their length.
    const QString nossoNumero = numeroDoBanco ? QStringLiteral("0000000000 ")
                                              : NossoNumeroComDigito(titulo, "nosso número");
    // The same rule as in segment P: a protest date not later than the due date counts as no
    // protest. The days at 392 are then zero.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    // Without a protest the instruction is "07" (written; the title keeps its own).
    const QString instrucao1 = protesto ? titulo.Instrucao1.trimmed() : QStringLiteral("07");
    const bool comJuros = titulo.ValorMoraJuros > 0;
    const bool comDesconto = titulo.ValorDesconto > Currency();
    // Three cases: no discount gives zeros, a discount with a date after k2000 gives that date,
    // and a discount without a usable date gives "777777".
    const QString dataDesconto = !comDesconto ? QStringLiteral("000000")
                                 : titulo.DataDesconto > k2000
                                     ? DataTexto(titulo.DataDesconto, QStringLiteral("ddmmyy"))
                                     : QStringLiteral("777777");
    const bool comMulta = titulo.PercentualMulta > 0;
    // The fine goes as an amount: the percentage of the document, or the fixed amount itself.
    const double multa = !comMulta ? 0.0
                         : titulo.MultaValorFixo
                             ? titulo.PercentualMulta
                             : titulo.ValorDocumento().ToDouble() * titulo.PercentualMulta / 100.0;

    using enum TipoCampoCnab;
    // The last argument is the place of the record in the file. With only the header in the list,
    // the first title gets 2. It has to be taken before the record is appended.
    const auto base = CamposDetalheCaixa400(titulo, Especie400(titulo.EspecieDoc), dataDesconto,
                                            multa, static_cast<int>(remessa.size()) + 1);
    // The record type depends on the length of the agreement: more than 6 characters give "7", 6
    // or fewer give "1". LerRetorno400 accepts both types. The interest date at 352 is sent only
    // when there is interest and the title has a date; no day after the due date is assumed here,
    // unlike in segment P.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("detalhe CNAB 400")), base,
        {
            {1, 1, Fixo, c.Convenio.trimmed().size() > 6 ? "7" : "1", "tipo de registro"},
            {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02",
             "tipo de inscrição do cedente"},
            {4, 14, Inscricao, Documento(c.CNPJCPF()), "CNPJ/CPF do cedente"},
            {18, 16, Num, SomenteNumeros(MontarCampoCodigoCedente(titulo)), "código do cedente"},
            {34, 2, Brancos},
            {36, 2, Fixo, "00", "taxa de permanência"},
            {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
            {63, 10, Fixo, nossoNumero.left(10), "nosso número"},
            {73, 1, Fixo, nossoNumero.mid(10, 1), "dígito do nosso número"},
            {74, 3, Brancos},
            {77, 30, Alfa, titulo.Mensagem.value(0), "mensagem"},
            {107, 2, Num, carteira, "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código da ocorrência"},
            {157, 2, Num, instrucao1, "primeira instrução"},
            {159, 2, Num, titulo.Instrucao2.trimmed(), "segunda instrução"},
            {352, 6, Data6,
             comJuros && titulo.DataMoraJuros >= 0.00125 ? titulo.DataMoraJuros : TDateTime(0),
             "data de juros"},
            {390, 2, Fixo, "00", "terceira instrução"},
            {392, 2, Num, protesto ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto()) : 0,
             "dias de protesto"},
        }));
}

// The CNAB 400 detail does not add to titulosEscritos_ or totalTitulos_, so this trailer works
// from the list alone.
void TFxCaixaEconomicaSICOB::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Replaces the titles of the collection with those of the return, one for each detail of type "1"
// or "7". For each title the wallet comes first, then the occurrence, and only then the fields
// that depend on them.
void TFxCaixaEconomicaSICOB::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    // The bank number 104 is expected at position 77, where the remittance header writes it too.
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, 104);
    // The size set per wallet while reading is the layout's own again when reading ends.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    const QString agencia = header.Aparado(27, 4);
    const QString conta = header.Aparado(32, 8);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(101, 7, 0));
    boleto.DataArquivo = header.Data(95, 2);
    // The branch and the account are compared by BeneficiarioRetorno.
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(47, 30);
        c.SetAgencia(agencia);
        c.AgenciaDigito = header.Copiar(31, 1);
        c.SetConta(conta);
        c.ContaDigito = header.Copiar(40, 1);
        c.CodigoCedente = header.Copiar(150, 7);
    }

    boleto.ListadeBoletos.Clear();
    // The first and last lines are the header and the trailer. The size is signed, so a list with
    // fewer than three lines simply gives no titles.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(1, 1);
        if (tipo != QLatin1String("7") && tipo != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        // The wallet arrives as two characters of the record, not as letters like "SR". The size
        // is therefore the usual 10, and ChaveNossoNumero uses a number with a numeric wallet as
        // it was read.
        t->SetCarteira(linha.Copiar(107, 2));
        fpTamanhoMaximoNossoNum = CalcularTamMaximoNossoNumero(t->Carteira(), {}, c.Convenio);
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        const int ocorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        // Set as soon as the occurrence is known, so that it applies to the reason, the amounts
        // and the dates read after it.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        // Only occurrences 02 to 10 have their reason read; for the others the positions are
        // ignored and both reason lists stay empty.
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            // The reason is a number: a damaged one stops the reading.
            const QString motivo = linha.Copiar(87, 2);
            // isDigit() also accepts the decimal digits of other scripts. These lie above '9' in
            // Unicode, so the second comparison leaves only '0' to '9'.
            if (!motivo.at(0).isDigit() || !motivo.at(1).isDigit() || motivo.at(0) > QChar('9') ||
                motivo.at(1) > QChar('9')) {
                linha.Falhar(87, 2, QStringLiteral("motivo não numérico"));
            }
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo.toInt()));
        }
        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // The digit at 73 is left out, as in the CNAB 240 reading, so that the number matches the
        // key of the remitted title.
        t->SetNossoNumero(linha.Copiar(63, 10));
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        // A zero date means that nothing was credited yet, and DataCredito keeps its initial
        // value.
        if (linha.Inteiro(294, 6, 0) > 0) {
            t->DataCredito = linha.Data(294, 2);
        }
    }
}

// Says where the return identifies the beneficiary and what must be found there. The length of the
// first line chooses the format: an empty list, or any length other than 240, is handled as CNAB
// 400.
TabelaBeneficiarioRetorno TFxCaixaEconomicaSICOB::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        TabelaBeneficiarioRetorno t = BeneficiarioAgenciaContaHeader400(retorno);
        t.Ausente(I::Convenio, QStringLiteral("150-156 traz o código do cedente, que a agência e "
                                              "a conta já conferem"));
        return t;
    }
    // CNAB 240: the batch header's CNPJ (20-33) or CPF (23-33), as its kind (18) says, then
    // the file header's CNPJ/CPF, agency (53-57) and account (63-70).
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    t.Definir({I::Conta, 0, 63, 8, platform::fxutil::SomenteNumeros(Cedente().Conta())});
    // mid() counts from zero, so 17 is position 18. With only one line value(1) is an empty text,
    // and the document is then taken as a CNPJ.
    const bool cpf = retorno.value(1).mid(17, 1) == QLatin1String("1");
    // Inserted at the front so that the batch header's document comes before the entries of the
    // base table. Both kinds end at position 33: 11 digits from 23 or 14 from 20.
    t.campos.insert(t.campos.begin(), {I::Documento, 1, cpf ? 23 : 20, cpf ? 11 : 14,
                                       layout::Documento(Cedente().CNPJCPF())});
    t.Ausente(I::Convenio,
              QStringLiteral("33-52 repete a agência e o código do cedente, conferidos na "
                             "agência e na conta"));
    return t;
}

}  // namespace banking
