/*
 * Applies the rules that come before a write to the IBPT table, with no state or database access
 * of its own. A maintained row passes the rights, fixed-key and content checks before it reaches
 * the repository, and a refusal comes back as text. For the update, a state and a version become a
 * file name, with refusals thrown as EAtualizacaoIBPT, and a parsed table becomes a load of NCM
 * lines.
 */
#include "tax/ibpt/core/ibpt.h"

#include "framework/common/core/campos_obrigatorios.h"
#include "framework/startup/core/app_conversions.h"
#include "platform/base/text_encoding.h"
#include "platform/fxutil/leitor_ibpt.h"

namespace tax {

using framework::TAcaoCadastroSimples;

QString ValidarCadastroIBPT(const TDadosCadastroIBPT& Dados) {
    using framework::TCampoObrigatorio;
    const QString obrigatorios = framework::MensagemCamposObrigatorios(
        {TCampoObrigatorio::Criar(QString::fromUtf8("Código NCM"),
                                  !Dados.Chave.Codigo.trimmed().isEmpty()),
         TCampoObrigatorio::Criar(QString::fromUtf8("Descrição"),
                                  !Dados.Descricao.trimmed().isEmpty())});
    if (!obrigatorios.isEmpty())
        return obrigatorios;
    // Length is measured on the text as given, so outer spaces count towards the ten.
    if (Dados.Chave.Excecao.size() > 10)
        return mensagens_ibpt::kExcecaoLonga;
    if (Dados.CEST.size() > 7)
        return mensagens_ibpt::kCESTLongo;
    for (const Currency& p : {Dados.Nacional, Dados.Importado, Dados.Estadual, Dados.Municipal})
        if (p < Currency())
            return mensagens_ibpt::kAliquotasNegativas;
    return {};
}

int GravarCadastroIBPT(IRepositorioCadastroIBPT& Repositorio,
                       const framework::TPermissoesCadastroSimples& Permissoes,
                       TAcaoCadastroSimples Acao, const TDadosCadastroIBPT& Dados,
                       const TDadosCadastroIBPT& Original, QString& Mensagem) {
    Mensagem.clear();
    if (!Permissoes.Contem(Acao)) {
        Mensagem = mensagens_ibpt::kSemPermissao;
        return 0;
    }
    // The repository finds an edited row by its original key and keeps that key, so a changed one
    // let through here would be dropped without notice.
    if (Acao == TAcaoCadastroSimples::csEditar && !(Dados.Chave == Original.Chave)) {
        Mensagem = mensagens_ibpt::kChaveFixa;
        return 0;
    }
    // A deletion skips the content rules, so a row that breaks them can still be removed.
    if (Acao != TAcaoCadastroSimples::csExcluir) {
        Mensagem = ValidarCadastroIBPT(Dados);
        if (!Mensagem.isEmpty())
            return 0;
    }
    return Repositorio.Gravar(Acao, Original, Dados, Mensagem);
}

QString VersaoIBPTValida(const QString& Versao) {
    const QString v = Versao.trimmed();
    if (v.isEmpty() || v.size() > 20)
        return {};
    // The ranges are plain ASCII, so accented letters and path separators are refused: "24.1.A"
    // passes, "24/1" does not.
    for (QChar c : v) {
        const bool permitido = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                               (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                               c == QLatin1Char('.') || c == QLatin1Char('-') ||
                               c == QLatin1Char('_');
        if (!permitido)
            return {};
    }
    // "." and ".." alone would name folders, not a version.
    if (v == QLatin1String(".") || v == QLatin1String(".."))
        return {};
    return v;
}

QString NomeArquivoIBPT(const QString& UF, const QString& Versao) {
    const QString uf = UF.trimmed().toUpper();
    // The size test comes first because it guards at(0) and at(1). isLetter also accepts letters
    // outside ASCII, which the 127 limit rules out.
    if (uf.size() != 2 || !uf.at(0).isLetter() || !uf.at(1).isLetter() ||
        uf.at(0).unicode() > 127 || uf.at(1).unicode() > 127)
        throw EAtualizacaoIBPT(mensagens_ibpt::kUFInvalida);
    const QString versao = VersaoIBPTValida(Versao);
    if (versao.isEmpty())
        throw EAtualizacaoIBPT(mensagens_ibpt::kVersaoInvalida);
    // " sp" with "24.1.A" gives "TabelaIBPTaxSP24.1.A.csv".
    return QStringLiteral("TabelaIBPTax") + uf + versao + QStringLiteral(".csv");
}

TCargaIBPT MontarCargaIBPT(const platform::fxutil::TTabelaIBPT& Tabela) {
    TCargaIBPT carga;
    carga.Inicio = Tabela.VigenciaInicio;
    carga.Fim = Tabela.VigenciaFim;
    carga.Chave = Tabela.Chave;
    carga.Versao = Tabela.Versao;
    carga.Fonte = Tabela.Fonte;
    carga.Linhas.reserve(Tabela.Itens.size());
    for (const platform::fxutil::TItemIBPT& item : Tabela.Itens) {
        // With no NCM item Linhas stays empty and nothing is thrown here; refusing an empty load
        // is left to the code that persists it.
        if (item.Tipo != static_cast<int>(platform::fxutil::TTipoItemIBPT::NCM))
            continue;
        TLinhaImportacaoIBPT linha;
        linha.Chave.Codigo = framework::FormatarCodigoNCM(item.Codigo);
        linha.Chave.Tabela = 0;
        linha.Chave.Excecao = item.Excecao.trimmed();
        linha.Descricao = platform::base::TextoLatin1(item.Descricao);
        linha.Nacional = item.NacionalFederal;
        linha.Importado = item.ImportadosFederal;
        linha.Estadual = item.Estadual;
        linha.Municipal = item.Municipal;
        carga.Linhas << linha;
    }
    return carga;
}

}  // namespace tax
